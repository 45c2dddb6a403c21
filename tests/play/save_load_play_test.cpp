// A whole game saved and loaded back on the shipped maps: the quick start with the premade
// fighter on "35", down the stair into Leurik's basement, a save into slot 3 through the
// save dialog, the game cleared, slot 3 loaded through the load dialog, and everything the
// map, game state and character files keep found again as it was, field by field.
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/clear_game.h"
#include "persistence/game_files.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "tests/support/temp_home.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
namespace fs = plat::fs;

// The save and load dialogs' rows: entry n's text starts at y = 199 + 18 (n - 1), between
// x = 306 and 627; a click a few pixels into the text hits the row.
constexpr int ROW_X = 400;
constexpr int Row_Y(int n) {
    return 199 + 18 * (n - 1) + 5;
}

// The stored fields of an item record: every field but Projectile.
auto Stored(const TItem& i) {
    return std::make_tuple(i.Item_Category, i.Description, i.Weight, i.Skill_Req, i.Rarity, i.Icon, i.Value,
                           i.Combinable, i.Quantity, i.Base_Damage, i.Base_AR, i.Attribute_Effected, i.Attribute_Mod,
                           i.Skill_Effected, i.Skill_Mod, i.Max_HP_Mod, i.Max_Mana_Mod, i.ToHit_Mod, i.Damage_Mod,
                           i.AR_Mod, i.Resistance, i.Effect, i.Script, i.Spell, i.Spell_Power, i.Charges);
}
using ItemFields = decltype(Stored(std::declval<TItem>()));

ItemFields Stored(const TItemPtr& item) {
    return item ? Stored(*item) : Stored(TItem{});
}

// A map as its saved files keep it: the cells' seven stored bytes, the object records with
// their eight slots, and the creatures' saved records.
struct Cell {
    int Barrier, Base, Base_Decal, Obj, Obj_Decal, Tile_Code;
    bool operator==(const Cell&) const = default;
};
struct Object {
    int Tile;
    std::string Description, Description2;
    int Condition;
    double Resistance;
    int Lock, Trap, Value, State, Discovered, Remove_if_Empty;
    std::string Script;
    std::vector<ItemFields> Items;
    bool operator==(const Object&) const = default;
};
struct Creature {
    int ID, X, Y, Facing;
    std::string Script;
    int Alignment, Mobility, Current_HP, Frame, HomeTile;
    bool operator==(const Creature&) const = default;
};
struct MapState {
    std::vector<Cell> Cells;
    std::vector<Object> Objects;
    std::vector<Creature> Creatures;
};

MapState Live_Map() {
    MapState m;
    for (const TTile& t : Map_Tile)
        m.Cells.push_back({t.Barrier, t.Base, t.Base_Decal, t.Obj, t.Obj_Decal, t.Tile_Code});
    for (const TTInfoPtr& o : Ext_Tile_List) {
        Object r{o->Tile,  o->Description, o->Description2, o->Condition,       o->Resistance, o->Lock, o->Trap,
                 o->Value, o->State,       o->Discovered,   o->Remove_if_Empty, o->Script,     {}};
        for (const TItemPtr& item : o->Item) r.Items.push_back(Stored(item));
        m.Objects.push_back(r);
    }
    for (const auto& e : Entity_List)
        m.Creatures.push_back(
            {e->ID, e->X, e->Y, e->Facing, e->Script, e->Alignment, e->Mobility, e->Current_HP, e->Frame, e->HomeTile});
    return m;
}

// The map as it reads back from its saved files: the marks 2 to 4 are written as 0.
MapState As_Saved(MapState m) {
    for (Cell& c : m.Cells)
        if (c.Barrier == BARRIER_MARK || c.Barrier == 3 || c.Barrier == BARRIER_PLAYER) c.Barrier = BARRIER_FREE;
    return m;
}

void Expect_Same_Map(const MapState& want, const MapState& got, const std::string& map) {
    ASSERT_EQ(got.Cells.size(), static_cast<std::size_t>(MAP_TILES)) << map;
    int wrong = 0;
    for (int t = 0; t < MAP_TILES && wrong < 5; ++t)
        if (!(got.Cells[t] == want.Cells[t])) {
            ADD_FAILURE() << map << ": cell " << t << " differs: barrier " << want.Cells[t].Barrier << " / "
                          << got.Cells[t].Barrier;
            ++wrong;
        }
    ASSERT_EQ(got.Objects.size(), want.Objects.size()) << map;
    for (std::size_t i = 0; i < want.Objects.size(); ++i)
        EXPECT_TRUE(got.Objects[i] == want.Objects[i])
            << map << ": object record " << i << " on tile " << want.Objects[i].Tile;
    ASSERT_EQ(got.Creatures.size(), want.Creatures.size()) << map;
    for (std::size_t i = 0; i < want.Creatures.size(); ++i)
        EXPECT_TRUE(got.Creatures[i] == want.Creatures[i])
            << map << ": creature " << i << " kind " << want.Creatures[i].ID;
}

// The character file's fields, the pack included.
void Expect_Same_Character(const CharacterFile& want, const CharacterFile& got) {
    EXPECT_EQ(std::tie(got.ID, got.Name, got.Sex, got.Origin, got.Axiom, got.Class),
              std::tie(want.ID, want.Name, want.Sex, want.Origin, want.Axiom, want.Class));
    EXPECT_EQ(got.Alignment, want.Alignment);
    EXPECT_EQ(got.ATTRIBUTE, want.ATTRIBUTE);
    EXPECT_EQ(got.SKILL, want.SKILL);
    EXPECT_EQ(std::tie(got.GROSS_HP, got.GROSS_MP, got.Current_HP, got.Current_MP, got.Current_XP, got.Current_Level,
                       got.Gold, got.Available_Attribute_Points, got.Available_Skill_Points),
              std::tie(want.GROSS_HP, want.GROSS_MP, want.Current_HP, want.Current_MP, want.Current_XP,
                       want.Current_Level, want.Gold, want.Available_Attribute_Points, want.Available_Skill_Points));
    EXPECT_EQ(got.Effect, want.Effect);
    EXPECT_EQ(got.Effect_Level, want.Effect_Level);
    EXPECT_EQ(got.Portal_Tile, want.Portal_Tile);
    EXPECT_EQ(got.Portal_MapFile, want.Portal_MapFile);
    EXPECT_EQ(got.Portal_MapName, want.Portal_MapName);
    EXPECT_EQ(std::tie(got.Torches, got.Torch_Time), std::tie(want.Torches, want.Torch_Time));
    EXPECT_EQ(got.Spell, want.Spell);
    EXPECT_EQ(got.Readied_Spell, want.Readied_Spell);
    EXPECT_EQ(got.Readied_Spell_Level, want.Readied_Spell_Level);
    EXPECT_EQ(std::tie(got.Facing, got.X, got.Y, got.Light, got.Light_Falloff, got.LightR, got.LightG, got.LightB,
                       got.RoundsPerTurn, got.Portrait, got.FLAG_AILMENT),
              std::tie(want.Facing, want.X, want.Y, want.Light, want.Light_Falloff, want.LightR, want.LightG,
                       want.LightB, want.RoundsPerTurn, want.Portrait, want.FLAG_AILMENT));
    ASSERT_EQ(got.Pack.size(), want.Pack.size());
    for (std::size_t i = 0; i < want.Pack.size(); ++i)
        EXPECT_TRUE(Stored(got.Pack[i]) == Stored(want.Pack[i])) << "pack entry " << i;
}

// The player's step in the direction of that neighbouring cell, as a click there asks.
void Step_Toward(int tile) {
    Player->UpdateZones();
    int dir = 0;
    for (int d = DIR_N; d <= DIR_NW; ++d)
        if (Player->AreaTile[d] == tile) dir = d;
    ASSERT_NE(dir, 0) << "tile " << tile << " is no neighbour of " << Player->Tile;
    // Nothing is under the pointer: the step is a walk, not an attack or a look.
    HL_Entity = nullptr;
    HL_Tile = -1;
    Player->Action = ACTION_READY;
    Pointer.Angle = dir;
    Walk_Function();
}

void Place_Player(int tile) {
    Player->X = TileColumn(tile);
    Player->Y = TileRow(tile);
    Player->Tile = tile;
    Player->UpdateZones();
}

std::shared_ptr<TEntity> Creature_On(int tile) {
    for (const auto& e : Entity_List)
        if (e->Tile == tile) return e;
    return nullptr;
}

// Opens and closes a container as the player does: its window is made over the record.
void Open_Container(int tile) {
    Selected_Ext_Tile = TTInfo::Get(tile);
    ASSERT_TRUE(Selected_Ext_Tile) << tile;
    TContainer::Create(1);
    TContainer::Close();
}

void Type(qvtest::ScheduledInput& in, int frame, const std::string& text) {
    for (char c : text) in.At(frame++).Type(static_cast<unsigned char>(c));
}

std::string Cached(const std::string& file) {
    return qvtest::ReadFileText(MapStateCache() + "/" + file);
}

TEST(PlaySaveLoad, AGameSavedInTheBasementLoadsBackWithBothMapsAsTheyWere) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::TempHome home;
    qvtest::RunGuard guard;
    ASSERT_TRUE(fs::ChangeDir(QV_GAME_DIR));
    plat::gfx::SetRasterEnabled(false);

    // 1. The developer's quick start: the premade fighter on the start map.
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, 17532);
    plat::sys::FakeClock clock;
    clock.Set(50'000);
    Sys->MilliStart = 50'000;

    // On "35": the chest in the woods opened, a dire wolf north of the river wounded.
    Open_Container(15020);
    EXPECT_FALSE(TTInfo::Get(15020)->Item[0]->Item_Category == 0 &&
                 TTInfo::Get(15020)->Item[0]->Description == "Random");
    const auto wolf = Creature_On(11209);
    ASSERT_TRUE(wolf);
    wolf->Current_HP = wolf->MAX_HP - 5;
    const int wolf_hp = wolf->Current_HP;

    // 2. Down the stair in Leurik's home: a step from the landing onto the portal.
    Place_Player(2370);
    const MapState first_left = Live_Map();
    Step_Toward(2270);
    ASSERT_EQ(Map_Filename, "25_basement");
    EXPECT_EQ(Player->Tile, 9742);
    const std::string cached_35[] = {Cached("35.map"), Cached("35.ent"), Cached("35.opq")};
    for (const auto& bytes : cached_35) EXPECT_FALSE(bytes.empty());

    // In the basement: the barrel's "Random" made into its contents, a salamander
    // wounded, the player a few steps from the stair, and the story moved on.
    Open_Container(10448);
    const TItemPtr barrel_slot0 = TTInfo::Get(10448) ? TTInfo::Get(10448)->Item[0] : nullptr;
    if (barrel_slot0) {
        EXPECT_FALSE(barrel_slot0->Item_Category == 0 && barrel_slot0->Description == "Random");
    }
    const auto salamander = Creature_On(10544);
    ASSERT_TRUE(salamander);
    salamander->Current_HP = salamander->MAX_HP - 3;
    salamander->Facing = 7;
    // Two cells east of the landing, on the floor of the first room.
    ASSERT_EQ(Map_Tile[9645].Barrier, BARRIER_FREE);
    ASSERT_NE(Map_Tile[9645].Base, 0);
    Place_Player(9645);
    Player->Facing = 3;
    Player->Current_HP -= 4;
    Player->Gold += 17;
    // The character reader makes every loaded player friendly and wandering.
    Player->Alignment = ALIGN_HOSTILE;
    Player->Mobility = MOBILITY_FIXED;
    Sys->Quest[7] = 2;
    Sys->Narrative_Exp[3] = 1;
    Sys->NPCHistory[12] = 1;
    Sys->QuickTravel = 5;
    Sys->TGTurns = 250;
    const int turns = Sys->TGTurns;

    const MapState basement = Live_Map();
    const CharacterFile player = Current_Character();
    const int player_tile = Player->Tile;
    ASSERT_EQ(player_tile, 9645);
    const GameStateFile story = Current_Game_State("");

    // 3. Saved into slot 3 through the dialog, two hours of play later.
    clock.Advance(7'200'000);
    {
        qvtest::ScheduledInput in;
        in.Click(1, ROW_X, Row_Y(3));
        Type(in, 4, "Cellar run\r");
        Save_Game(0);
    }
    ASSERT_TRUE(SaveSlot_Used(3));
    for (int n = 1; n <= SAVE_SLOTS; ++n)
        if (n != 3) {
            EXPECT_FALSE(SaveSlot_Used(n)) << n;
        }
    const auto slot = qvtest::ReadFileText(SaveSlot(3) + "/35.map");
    EXPECT_EQ(slot, cached_35[0]);
    // The slot's bytes as the formats lay them out: the save name is the first line of
    // "savename"; the wounded salamander's record opens with ID 1, column 44, row 105,
    // facing 7 and its script line, then alignment 0 (wild), mobility and its hit points.
    EXPECT_EQ(qvtest::ReadFileText(SaveSlot(3) + "/savename").rfind("Cellar run\r\n", 0), 0u);
    const std::string ent = qvtest::ReadFileText(SaveSlot(3) + "/25_basement.ent");
    const std::string head = std::string("\x01\x2c\x69\x07", 4) + "quest_step 68\r\n";
    const auto at = ent.find(head);
    ASSERT_NE(at, std::string::npos);
    ASSERT_GE(ent.size(), at + head.size() + 11);
    EXPECT_EQ(ent[at + head.size()], '\0');
    const int hp = salamander->MAX_HP - 3;
    EXPECT_EQ(ent.substr(at + head.size() + 2, 4),
              std::string({static_cast<char>(hp & 0xff), static_cast<char>((hp >> 8) & 0xff), '\0', '\0'}));

    // 4. The game cleared; then what a clear leaves (the cells, the pack) is scribbled
    // over, so that only the load can bring it back.
    Clear_Game();
    ASSERT_FALSE(Player);
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_TRUE(Ext_Tile_List.empty());
    for (TTile& t : Map_Tile) t = TTile{};
    for (TItemPtr& item : Player_Inventory) item = std::make_shared<TItem>();
    Sys->TGTurns = 0;

    // 5. Slot 3 loaded through the dialog.
    plat::input::ResetInput();
    {
        qvtest::ScheduledInput in;
        in.Click(1, ROW_X, Row_Y(3));
        ASSERT_EQ(Load_Game(), 1);
    }

    // 6. The same game: the basement, the player and the story.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Map_Filename, "25_basement");
    // Our map load marks the arrival cell as the player's, as his steps do, so that no
    // creature walks onto him before his first step.
    MapState basement_back = As_Saved(basement);
    EXPECT_EQ(Map_Tile[player_tile].Barrier, BARRIER_PLAYER);
    basement_back.Cells[player_tile].Barrier = BARRIER_PLAYER;
    Expect_Same_Map(basement_back, Live_Map(), "25_basement");
    EXPECT_EQ(Player->Tile, player_tile);
    CharacterFile loaded = Current_Character();
    EXPECT_EQ(loaded.Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(Player->Mobility, MOBILITY_WANDER);
    loaded.Alignment = player.Alignment;
    Expect_Same_Character(player, loaded);
    // The layers over him follow the loaded equipment: the long sword, the chain shirt and
    // the buckler; the skullcap, the leather leggings and boots draw none.
    EXPECT_EQ(COL_Weapon, HAND_SWORD);
    EXPECT_EQ(COL_Torso, TORSO_CHAIN);
    EXPECT_EQ(COL_Shield, OFF_SHIELD);
    EXPECT_EQ(COL_Helm + COL_Legs + COL_Boots, 0);
    EXPECT_TRUE(OL_Weapon && OL_Torso && OL_Shield);

    const GameStateFile now = Current_Game_State("");
    EXPECT_EQ(now.Map_Filename, "25_basement");
    EXPECT_EQ(now.TotalSecs, story.TotalSecs + 7200);
    EXPECT_EQ(now.TGTurns, turns + 1); // the turn the load lets pass
    EXPECT_EQ(now.GameOption, story.GameOption);
    EXPECT_EQ(now.Narrative_Exp, story.Narrative_Exp);
    EXPECT_EQ(now.Quest, story.Quest);
    EXPECT_EQ(now.NPCHistory, story.NPCHistory);
    EXPECT_EQ(now.QuickTravel, story.QuickTravel);
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List[Message_List.size() - 2]->TextLine,
              "Game 'Cellar run' has loaded successfully. Total play time with this character: 2.0 hours.");

    // "35" waits in the cache as the stair left it...
    EXPECT_EQ(Cached("35.map"), cached_35[0]);
    EXPECT_EQ(Cached("35.ent"), cached_35[1]);
    EXPECT_EQ(Cached("35.opq"), cached_35[2]);

    // ... and up the stair it is found so, its wounded wolf healed by half of what it lacked.
    Place_Player(9742);
    Step_Toward(9542);
    ASSERT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, 2370);
    MapState want = As_Saved(first_left);
    EXPECT_EQ(Map_Tile[2370].Barrier, BARRIER_PLAYER);
    want.Cells[2370].Barrier = BARRIER_PLAYER;
    for (Creature& c : want.Creatures)
        if (c.X == TileColumn(11209) && c.Y == TileRow(11209)) {
            EXPECT_EQ(c.Current_HP, wolf_hp);
            c.Current_HP = wolf_hp + 5 / 2;
        }
    Expect_Same_Map(want, Live_Map(), "35");
}

} // namespace
