// Loading a character file into the player and his pack.
#include "tests/creatures/creature_fixture.h"

#include "creatures/character_record.h"
#include "creatures/entity_support.h"
#include "platform/stream.h"
#include "tests/support/temp_home.h"

#include <fstream>

namespace qvtest {
namespace {

using namespace qv;

// Writes a character file field by field, as the game stores one.
std::string Character_Bytes(int alignment, bool spells_tail, int tail_bytes = -1, int rounds_per_turn = 1) {
    auto mem = std::make_shared<plat::BufferStream>();
    plat::LEStream out(mem);
    out.WriteInt(0);
    for (const char* s : {"Rowan", "Female", "Rifter", "Druidic", "Ranger"}) out.WriteLine(s);
    out.WriteInt(alignment);
    for (int i = 1; i <= 8; ++i) out.WriteInt(10 + i);
    for (int i = 1; i <= 24; ++i) out.WriteInt(i % 4);
    for (int v : {30, 12, 25, 9, 4321, 3, 150, 2, 5}) out.WriteInt(v); // GROSS_HP .. skill points
    for (int i = 1; i <= 34; ++i) {
        out.WriteInt(i == 9 ? 4 : i == 30 ? 77 : 0);
        out.WriteInt(i == 9 ? 2 : i == 30 ? 6 : 0);
    }
    for (int i = 1; i <= 6; ++i) {
        out.WriteInt(1000 + i);
        out.WriteLine(i == 2 ? "to" : "");
        out.WriteLine(i == 2 ? "Tangletree" : "");
    }
    out.WriteInt(4);   // Torches
    out.WriteInt(120); // Torch_Time
    for (int i = 0; i <= 35; ++i) out.WriteInt(i % 3 == 0 ? 1 : 0);
    for (int i = 0; i < 10; ++i) {
        out.WriteLine(i == 0 ? "Fire Dart" : "");
        out.WriteInt(i == 0 ? 2 : 0);
    }
    out.WriteInt(5);  // Facing
    out.WriteInt(33); // X
    out.WriteInt(71); // Y
    out.WriteByte(2); // Light
    out.WriteFloat(0.8f);
    for (int v : {160, 150, 125, rounds_per_turn, 7}) out.WriteInt(v); // colour, RoundsPerTurn, Portrait
    out.WriteByte(1 << AIL_RUSTY_KNUCKLES);
    for (int slot = 0; slot <= 92; ++slot) {
        const bool filled = slot == 76 || slot == 5;
        out.WriteInt(filled ? 1 : 0);
        out.WriteLine(slot == 76 ? "Iron Short Sword" : slot == 5 ? "Apple" : "");
        out.WriteDouble(filled ? 2.5 : 0.0);
        for (int f = 0; f < 19; ++f) out.WriteInt(slot == 76 && f == 0 ? SK_SHORT_BLADED : 0);
        out.WriteLine("");
        out.WriteLine("");
        out.WriteInt(0);
        out.WriteInt(0);
    }
    if (spells_tail)
        for (int i = 36; i <= 39; ++i) out.WriteInt(1);
    std::string bytes(mem->Data().begin(), mem->Data().end());
    if (tail_bytes >= 0) bytes.resize(bytes.size() + static_cast<std::size_t>(tail_bytes), '\x01');
    return bytes;
}

class CharacterFileTest : public CreatureTest {
protected:
    std::string Write(const std::string& bytes) {
        const std::string path = dir_ / "char";
        WriteFile(path, bytes);
        return path;
    }
    TempDir dir_;
};

TEST_F(CharacterFileTest, RoundTripWithAndWithoutTheLastSpells) {
    for (bool tail : {false, true}) {
        auto player = std::make_shared<TEntity>();
        Player = player;
        player->Tile = 4242;
        const auto before = Player_Inventory;
        player->Load(Write(Character_Bytes(2, tail)));
        EXPECT_EQ(player->Name, "Rowan");
        EXPECT_EQ(player->Class, "Ranger");
        EXPECT_EQ(player->Alignment, ALIGN_FRIENDLY); // whatever the file held
        EXPECT_EQ(player->Mobility, MOBILITY_WANDER);
        EXPECT_EQ(player->ATTRIBUTE[8], 18);
        EXPECT_EQ(player->SKILL[SK_SHORT_BLADED], 2);
        EXPECT_EQ(player->Current_XP, 4321);
        EXPECT_EQ(player->Gold, 150);
        EXPECT_EQ(player->Available_Skill_Points, 5);
        EXPECT_EQ(player->Effect[EFF_HASTE], 4);
        EXPECT_EQ(player->Effect[30], 77); // stored like the named effects
        EXPECT_EQ(player->Effect_Level[30], 6);
        EXPECT_EQ(player->Portal_MapName[2], "Tangletree");
        EXPECT_EQ(player->Portal_Tile[6], 1006);
        EXPECT_EQ(player->Torch_Time, 120);
        EXPECT_EQ(player->Spell[33], 1);
        EXPECT_EQ(player->Spell[36] + player->Spell[37] + player->Spell[38] + player->Spell[39], tail ? 4 : 0);
        EXPECT_EQ(player->Readied_Spell[0], "Fire Dart");
        EXPECT_EQ(player->Readied_Spell_Level[0], 2);
        EXPECT_EQ(player->X, 33);
        EXPECT_EQ(player->Y, 71);
        EXPECT_EQ(player->Tile, 4242); // placed later by the map loader
        EXPECT_FLOAT_EQ(player->Light_Falloff, 0.8f);
        EXPECT_EQ(player->Portrait, 7);
        EXPECT_EQ(player->FLAG_AILMENT, 1 << AIL_RUSTY_KNUCKLES);
        ASSERT_EQ(Player_Inventory.size(), 93u);
        for (std::size_t i = 0; i < 93; ++i) EXPECT_NE(Player_Inventory[i], before[i]) << i;
        EXPECT_EQ(Player_Inventory[76]->Description, "Iron Short Sword");
        EXPECT_EQ(Player_Inventory[0]->Description, "");
        // The statistics were recomputed from what was read: Dex 12 x 0.7 under Rusty Knuckles.
        EXPECT_EQ(player->NET_ATT[ATT_DEX], 8);
        EXPECT_EQ(player->SND_HITMISS, 1);
        EXPECT_EQ(player->MAX_HP, 30);
        EXPECT_EQ(player->Current_HP, 25);
    }
}

// The turn machine ends the player's stage only after one to three actions: any other
// count from a file is read as one action a turn.
TEST_F(CharacterFileTest, ActionsPerTurnOutsideOneToThreeAreReadAsOne) {
    const struct {
        int stored;
        int read;
    } rows[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-2, 1}, {1000000, 1}};
    for (const auto& row : rows) {
        hero_->RoundsPerTurn = 9;
        hero_->Load(Write(Character_Bytes(1, false, -1, row.stored)));
        EXPECT_EQ(hero_->RoundsPerTurn, row.read) << row.stored;
    }
}

TEST_F(CharacterFileTest, AFewBytesAfterTheSlotsAreNoSpellList) {
    hero_->Spell[37] = 1;
    hero_->Load(Write(Character_Bytes(1, false, 3)));
    EXPECT_EQ(hero_->Name, "Rowan");
    EXPECT_EQ(hero_->Spell[37], 1); // kept as it was
    EXPECT_EQ(hero_->Spell[36], 0);
}

TEST_F(CharacterFileTest, MissingOrShortFilesLeaveThePlayerAsHeWas) {
    const std::string full = Character_Bytes(1, true);
    hero_->Name = "Before";
    hero_->Gold = 9;
    Equip(10, "Lucky Coin");
    const auto pack = Player_Inventory;
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(hero_->Name, "Before") << what;
        EXPECT_EQ(hero_->Gold, 9) << what;
        EXPECT_EQ(Player_Inventory, pack) << what;
    };
    EXPECT_EQ(hero_->Load(dir_ / "no_such_char"), 0);
    unchanged("missing");
    // Cut in the record, in the slots, and just before the end of the last slot.
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{3}, std::size_t{40}, std::size_t{700}, full.size() - 120, full.size() - 17}) {
        hero_->Load(Write(full.substr(0, cut)));
        unchanged(std::to_string(cut));
    }
}

TEST_F(CharacterFileTest, ThePlayerIsWrittenBackAsTheFileHeHasBeenReadFrom) {
    // Alignment 1: every load sets it so, and the file is written from the loaded player.
    const std::string bytes = Character_Bytes(1, true);
    hero_->Species = 3;
    hero_->Spell[40] = 1;
    hero_->Load(Write(bytes));
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    Write_CharacterFile(out, To_CharacterFile(*hero_, Player_Inventory));
    EXPECT_EQ(std::string(buffer->Data().begin(), buffer->Data().end()), bytes);

    // Read aside and taken over: the stored fields change, the rest of the record stays.
    CharacterFile f = To_CharacterFile(*hero_, Player_Inventory);
    f.Name = "Other";
    f.Spell[36] = 0;
    f.Has_Late_Spells = false;
    From_CharacterFile(*hero_, f);
    EXPECT_EQ(hero_->Name, "Other");
    EXPECT_EQ(hero_->Spell[36], 1); // the file carried no late spells
    EXPECT_EQ(hero_->Species, 3);
    EXPECT_EQ(hero_->Spell[40], 1);
}

} // namespace
} // namespace qvtest
