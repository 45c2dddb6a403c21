// The dispatch of the numbered story events, and the events of the world's first half:
// the two containers, the road toll, the four offerings, the goblin keys, the torch hall
// and the Crux of Ages.
#include "script/story_events.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/ending_sequences.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <algorithm>
#include <initializer_list>

namespace qv {

namespace {

constexpr int TORCH_STEP_PAUSE_MS = 10;
constexpr int TOLL = 75;
// The Chancellor stands in the world as two different creatures: setting the Crux takes the one
// with identifier 90 off the map and makes one of kind 89.
constexpr int CHANCELLOR_BEFORE = 90;
constexpr int CHANCELLOR_AFTER = 89;
constexpr int QUEST_GOBLIN_KEYS = 55;
constexpr int QUEST_CRUX = 56;

// Whether any item slot of the tile's object record holds an item that `holds` accepts; a
// tile without a record holds nothing.
bool Container_Holds(int tile, const std::function<bool(const TItem&)>& holds) {
    const auto record = TTInfo::Get(tile);
    if (!record) return false;
    // An empty slot is a null pointer, so each is tested before `holds` gets the item by
    // reference.
    return std::any_of(record->Item.begin(), record->Item.end(),
                       [&](const TItemPtr& item) { return item && holds(*item); });
}

// Builds a test that accepts an item whose description equals one of the names exactly, letter
// case included. The names are copied into the returned function because it outlives the list
// passed in.
std::function<bool(const TItem&)> Named(std::initializer_list<const char*> names) {
    std::vector<std::string> wanted(names.begin(), names.end());
    return [wanted](const TItem& item) {
        return std::find(wanted.begin(), wanted.end(), item.Description) != wanted.end();
    };
}

bool Goblin_Key(const TItem& item) {
    // Static, so the list of names is built on the first call and not again for every slot that
    // Event_Goblin_Keys looks at.
    static const auto named = Named({"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key", "Red Goblin Key"});
    return named(item);
}

} // namespace

void Present_Game_Frame() {
    Draw_Game_Screen();
    if (Sys) Sys->Xflip();
}

std::shared_ptr<TEntity> Spawn_Story_Creature(int kind, int tile, const std::string& script) {
    auto creature = Generate_Entity(kind, tile);
    if (!creature) {
        plat::sys::Print("Creature kind " + std::to_string(kind) + " is not in the creature sheet; none appears.");
        return nullptr;
    }
    // Set even when the script is empty, so the default argument leaves the creature without any
    // script the factory may have given it.
    creature->Script = script;
    Entity_List.push_back(creature);
    return creature;
}

void Remove_Creatures(const std::function<bool(const TEntity&)>& matches) {
    for (const auto& creature : Entity_List) {
        if (!matches(*creature)) continue;
        // The creature's tile is read here, before the list lets go of it. If there is no such
        // cell, only the flag is skipped and the creature is still removed.
        if (TTile* cell = Cell(creature->Tile)) ClearBit(cell->Flag, TILE_OCCUPIED);
        Entity_List.Remove(creature.get());
    }
}

// Only looks and takes nothing: both items stay where they are. Any one of the three elixirs will
// do, but each item must lie in its own container.
int Event_Two_Containers() {
    const bool potion = Container_Holds(6030, Named({"Potion of Ogre Strength"}));
    const bool elixir = Container_Holds(6432, Named({"Healing Elixir I", "Healing Elixir II", "Healing Elixir III"}));
    return potion && elixir ? 1 : 0;
}

// Exactly 75 gold is enough, while 74 brings the threat and leaves gold and thugs as they were.
// The answer is 0 in every case, so it does not tell whether the toll was paid.
int Event_Road_Toll() {
    if (!Player) return 0;
    if (Player->Gold < TOLL) {
        Add_Message(
            "Vidar the Knife: Looks like you're a little short on gold, eh? Don't let him escape, boys! We've got "
            "ourselves a rat to skin!",
            MSG_STORY);
        return 0;
    }
    Player->GoldTransaction(-TOLL);
    Add_Message("Vidar the Knife: Hey boys, we're drinkin' tonight! Let's go!", MSG_STORY);
    Add_Message("The thugs quickly run off into the forest with your gold.", MSG_STORY);
    // The thugs are known by the cell they stand on at this moment, not by their kind.
    Remove_Creatures(
        [](const TEntity& e) { return e.Tile == 12340 || e.Tile == 12344 || e.Tile == 13240 || e.Tile == 13044; });
    return 0;
}

int Event_Four_Offerings() {
    // Each offering has its own tile and its own test: a category, a skill requirement, then two
    // exact names. The items are not used up, and the sound tells the player the outcome either
    // way.
    const bool all = Container_Holds(6376, [](const TItem& i) { return i.Item_Category == IC_RING; }) &&
                     Container_Holds(6078, [](const TItem& i) { return i.Skill_Req == 19; }) &&
                     Container_Holds(6179, Named({"Ash"})) && Container_Holds(6481, Named({"Apple"}));
    SFX(all ? "ghost_laugh" : "trap_click");
    return all ? 1 : 0;
}

// Counts the slots that hold a goblin key and acts only on a count of four. One to three keys
// bring a hint and stay with the player; with none, nothing is said.
int Event_Goblin_Keys() {
    int count = 0;
    for (int slot = 0; slot <= SLOT_LAST; ++slot)
        if (Goblin_Key(Slot_Item(slot))) ++count;
    if (count == 1)
        Add_Message("Although you have a key that fits a keyhole, it appears all four keys must be inserted at once to "
                    "unlock the stone.",
                    MSG_STORY);
    else if (count == 2 || count == 3)
        Add_Message(
            "Although you have keys that fit in the keyholes, it appears all four keys must be inserted at once "
            "to unlock the stone.",
            MSG_STORY);
    if (count != 4) return 0;
    // Runs only once the count is settled, so the keys go together or not at all. A used slot gets
    // a blank item, not a null pointer.
    for (int slot = 0; slot <= SLOT_LAST; ++slot)
        if (Goblin_Key(Slot_Item(slot))) Player_Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
    FinishQuest(QUEST_GOBLIN_KEYS);
    return 1;
}

int Event_Six_Sconces() {
    struct Sconce {
        int tile;
        int lit;
        bool sound;
    };
    // In the order the torches go out; every other one is heard.
    static constexpr std::array<Sconce, 6> sconces = {{{14373, WALL_DECAL_SCONCE_LIT_L, true},
                                                       {13975, WALL_DECAL_SCONCE_LIT_L, false},
                                                       {14576, WALL_DECAL_SCONCE_LIT_L, true},
                                                       {14374, WALL_DECAL_SCONCE_LIT_R, false},
                                                       {13976, WALL_DECAL_SCONCE_LIT_R, true},
                                                       {14577, WALL_DECAL_SCONCE_LIT_R, false}}};
    constexpr int warm_cell = 13778;
    // All six are checked before any is touched, so a single unlit sconce ends the event with
    // nothing changed. A second run also stops here, because the first one altered the decals.
    for (const Sconce& s : sconces)
        if (Map_Tile[static_cast<std::size_t>(s.tile)].Obj_Decal != s.lit) return 0;
    // A frame is presented after each torch, which makes them go out one by one; changing all six
    // first would show a single jump to darkness.
    for (const Sconce& s : sconces) {
        if (s.sound) ADVANCED_SFX("sfx_torchoff", s.tile);
        TTile& cell = Map_Tile[static_cast<std::size_t>(s.tile)];
        // For the left and the right sconce alike, the unlit picture lies two below the lit one.
        cell.Obj_Decal -= 2;
        ClearBit(cell.Light, LIGHT_WARM);
        Add_Effect("Flare", s.tile, 2);
        Present_Game_Frame();
        plat::sys::Delay(TORCH_STEP_PAUSE_MS);
    }
    ADVANCED_SFX("sfx_torchon", warm_cell);
    // No frame is presented after this, so the new light appears with the next one drawn
    // elsewhere.
    SetBit(Map_Tile[static_cast<std::size_t>(warm_cell)].Light, LIGHT_WARM);
    plat::sys::Delay(TORCH_STEP_PAUSE_MS);
    return 1;
}

int Event_Crux_Of_Ages() {
    constexpr int pedestal = 9950;
    Map_Tile[static_cast<std::size_t>(pedestal)].Obj = OBJ_PEDESTAL_AWAKE;
    Add_Effect("Sparks", pedestal, 4);
    Add_Effect("Flare Burst", pedestal, 4);
    Add_Effect("Power", 9750, 0);
    SFX("sfx_power");
    Add_Message("You Set the Crux of Ages within the prongs atop the pedestal. Suddenly there is an immense burst of "
                "energy and the prongs snap shut, holding the Crux securely in place!",
                MSG_STORY);
    // Replacing the script is what shuts the portal: from now on it only shows this message.
    if (const auto portal = TTInfo::Get(10154)) portal->Script = "message(This portal has become inactive.)";
    FinishQuest(QUEST_CRUX);
    Remove_Creatures([](const TEntity& e) { return e.ID == CHANCELLOR_BEFORE; });
    // The script leads on to the next event: "cond_special 9" comes back through Special_Condition
    // to Event_Spire_Guards.
    Spawn_Story_Creature(CHANCELLOR_AFTER, 10229, "quest 57 2 ; cond_special 9");
    return 1;
}

// The numbers are the ones written in scripts, so a case must keep its number: "cond_special 4"
// runs Event_Goblin_Keys. An unknown number does nothing and answers 0, just like an event that
// answers 0 itself.
int Special_Condition(int n) {
    switch (n) {
    case 1:
        return Event_Two_Containers();
    case 2:
        return Event_Road_Toll();
    case 3:
        return Event_Four_Offerings();
    case 4:
        return Event_Goblin_Keys();
    case 5:
        return Event_Six_Sconces();
    case 6:
        return Ending_Of_The_Crux();
    case 7:
        return Event_Crux_Of_Ages();
    case 8:
        return Good_Ending();
    case 9:
        return Event_Spire_Guards();
    case 10:
        return Event_Egg_Cradles();
    case EVENT_RAMPAGE_ENDING:
        return Rampage_Ending();
    case 12:
        return Event_Purest_Water();
    case 13:
        return Event_Goblin_Curse();
    case 14:
        return Event_Lighthouse_Lever();
    case 15:
        return Event_Hive_Larvae();
    case 16:
        return Event_Lighthouse_Intruder();
    case 17:
        return Event_Ash_Island_Boat();
    case EVENT_END_ALL_CREATURES:
        return Event_End_All_Creatures();
    default:
        return 0;
    }
}

} // namespace qv
