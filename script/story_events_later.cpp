// The story events of the world's second half: the Spire Guards, the egg cradles, the
// purest water, the goblin curse, the lighthouse, the larvae, the boat and the end of every
// creature of the map.
#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/fs.h"
#include "script/script.h"
#include "script/story_events.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/area_effects.h"
#include "world/map_model.h"

namespace qv {

namespace {

constexpr int SPIRE_GUARD = 23;
constexpr int GOBLIN_HACKER = 9;
constexpr int GOBLIN_ARCHER = 10;
constexpr int GOBLIN_BOMBTHUG = 19;
constexpr int CURSE_FRAMES = 30;
constexpr int QUEST_LIGHTHOUSE = 67;
constexpr int LARVAE_TAKEN = 10;

// Puts a blank item in the slot instead of a null pointer, so loops that read the description
// through Slot_Item still find an item there. The slot is not checked; callers stay within 0 to
// SLOT_LAST.
void Empty_Slot(int slot) {
    Player_Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
}

// Counts slots, not quantities, and compares the whole description exactly.
int Count_Slots(const std::string& description) {
    int count = 0;
    for (int slot = 0; slot <= SLOT_LAST; ++slot)
        if (Slot_Item(slot).Description == description) ++count;
    return count;
}

} // namespace

int Event_Spire_Guards() {
    Add_Message("As the Chancellor falls to the floor, a gate opens and a platoon of Spire Guards rushes into the "
                "room. 'Assassin!' they yell as they charge at you...",
                MSG_STORY);
    // Every guard carries the same script of its own. A guard that cannot be made is passed over
    // and the others still come.
    for (int tile : Guard_Spawn_Data) Spawn_Story_Creature(SPIRE_GUARD, tile, "quest_step 60");
    return 0;
}

int Event_Egg_Cradles() {
    const int eggs = Count_Slots("Easter Egg");
    if (eggs == 1) {
        Add_Message("You have an egg in your inventory that fits in a cradle perfectly; however it appears all three "
                    "cradles must be filled for anything to happen.",
                    MSG_STORY);
        return 0;
    }
    if (eggs == 2) {
        Add_Message("The two eggs in your inventory seem to fit the cradles perfectly; however it appears all three "
                    "cradles must be filled for anything to happen.",
                    MSG_STORY);
        return 0;
    }
    // The player is checked before the eggs are taken, so none are lost when there is nobody to
    // receive the experience. Having no eggs at all also ends here, without a message.
    if (eggs != 3 || !Player) return 0;
    for (int slot = 0; slot <= SLOT_LAST; ++slot)
        if (Slot_Item(slot).Description == "Easter Egg") Empty_Slot(slot);
    constexpr int rack = 14048;
    Map_Tile[static_cast<std::size_t>(rack)].Obj = OBJ_EGG_RACK_FULL;
    Add_Effect("Flare Burst", rack, 1);
    Add_Effect("Blue Sparkles", rack, 0);
    // The gap between the next level's threshold and the present experience: with a threshold of
    // 1000 and 820 earned, the boost is 180.
    const int boost = TEntity::Experience_Levels(Player->Level() + 1) - Player->Current_XP;
    Add_Message("The three eggs in your inventory fit perfectly in the cradles of the display rack!", MSG_INFO);
    Add_Message("Automatic experience boost to the next level...", MSG_STORY);
    Add_Effect("Flare Burst", Player->Tile, 3);
    // At or past the threshold the gap is zero or negative, and passing it on could take
    // experience away.
    if (boost > 0) Player->Gain_Experience(boost);
    SFX("sfx_positive");
    return 1;
}

// Answers 1 even without a player, though then nothing is given, shown or played.
int Event_Purest_Water() {
    if (!Player) return 1;
    SFX("sfx_positive");
    Add_Effect("Flare", Player->Tile, 2);
    Add_Message("You drink the water. Its purity invigorates your mind and body. You have gained +2 Skill Points to "
                "use at your next level!",
                MSG_STORY);
    Player->Available_Skill_Points += 2;
    return 1;
}

int Event_Goblin_Curse() {
    SFX("gob_curse");
    if (Player) Player->Catch_Disease(AIL_CURSED);
    Add_Message("Infidel!", MSG_HARM);
    // Holds the scene for thirty presented frames, so the curse and its message are seen before
    // the fire and the goblins arrive. There is no delay call, so its length depends on how long a
    // frame takes.
    for (int frame = 0; frame < CURSE_FRAMES; ++frame) Present_Game_Frame();
    SFX("sfx_compress");
    ScatterFire(4235, 12);
    for (int tile : {3732, 3837, 5139}) Spawn_Story_Creature(GOBLIN_HACKER, tile);
    return 0;
}

int Event_Lighthouse_Lever() {
    for (int tile : {10150, 10051}) {
        TTile& cell = Map_Tile[static_cast<std::size_t>(tile)];
        cell.Obj = OBJ_BRAZIER_LIT;
        // The fire lights its cell as entering the map would, not only from the next visit.
        SetBit(cell.Light, LIGHT_WARM);
    }
    if (Player) Player->Gain_Experience(500);
    Add_Message("Your actions have gained you experience.", MSG_STORY);
    SFX("sfx_positive");
    SFX("sfx_torchon");
    // With its script replaced, using the lever again only shows this message and does not grant
    // the experience a second time.
    if (const auto lever = TTInfo::Get(10049))
        lever->Script = "message(This lever is locked. The lighthouse fire cannot be extinguished this way.)";
    if (Sys) Sys->Quest[QUEST_LIGHTHOUSE] = 2;
    return 1;
}

// Empties at most ten matching slots, going up from slot 1; slot 0 is not looked at. With twelve
// larvae there, the last two stay. The answer is 1 however many were found.
int Event_Hive_Larvae() {
    int taken = 0;
    for (int slot = 1; slot <= SLOT_LAST && taken < LARVAE_TAKEN; ++slot) {
        if (Slot_Item(slot).Description != "Hive Larvae") continue;
        Empty_Slot(slot);
        ++taken;
    }
    Add_Message("10 Hive Larvae removed from inventory.", MSG_STORY);
    return 1;
}

int Event_Lighthouse_Intruder() {
    // Follows the 2 set by Event_Lighthouse_Lever, but is written without looking at the earlier
    // value.
    if (Sys) Sys->Quest[QUEST_LIGHTHOUSE] = 3;
    SFX("sfx_narration");
    Add_Message("There he is- the intruder who has relit the lighthouse fire! Kill him!", MSG_STORY);
    struct Spawn {
        int kind;
        int tile;
    };
    static constexpr std::array<Spawn, 8> goblins = {{{GOBLIN_HACKER, 10248},
                                                      {GOBLIN_HACKER, 10349},
                                                      {GOBLIN_HACKER, 10350},
                                                      {GOBLIN_HACKER, 9747},
                                                      {GOBLIN_ARCHER, 11051},
                                                      {GOBLIN_ARCHER, 10752},
                                                      {GOBLIN_ARCHER, 9646},
                                                      {GOBLIN_BOMBTHUG, 9344}}};
    for (const Spawn& s : goblins) Spawn_Story_Creature(s.kind, s.tile);
    return 0;
}

// Only chooses a message by whether the island's map exists as a file; a folder of that name does
// not count. No map is loaded here, and the answer is 0 both ways.
int Event_Ash_Island_Boat() {
    if (plat::fs::FileType("data/ash.map") == plat::fs::FILETYPE_FILE)
        Add_Message("You take the boat to Ash Island.", MSG_STORY);
    else
        Add_Message(
            "The current appears to be pulling the boat to sea, but now is not a good time to take this voyage.",
            MSG_STORY);
    return 0;
}

int Event_End_All_Creatures() {
    // The list's own walk skips a creature an earlier death removed and reaches one that a
    // death appended.
    for (const auto& creature : Entity_List) creature->Death();
    return 0;
}

} // namespace qv
