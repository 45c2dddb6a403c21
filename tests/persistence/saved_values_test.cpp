// The values a saved game may hold are those the game makes: every shipped map, as a save
// writes it, every shipped creature record and every premade character fall within them.
#include "creatures/entity.h"
#include "items/master_item.h"
#include "persistence/formats/character_file.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/parse_whole.h"
#include "persistence/saved_values.h"
#include "shell/startup_assets.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/temp_home.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qv;

// Copies each char into one byte, so line ends and zero bytes reach the parsers as they lie in the
// file.
plat::Bytes Bytes_Of(const std::string& path) {
    const std::string text = qvtest::ReadFileText(path);
    return plat::Bytes(text.begin(), text.end());
}

class SavedValues : public qvtest::GameTest {
protected:
    // The item sheet is loaded when the fixture is built, so it is in place before a test body
    // judges a character.
    SavedValues() { Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv"); }
    const std::string data_ = std::string(QV_GAME_DIR) + "/data/";
};

TEST_F(SavedValues, EveryShippedMapAndItsCreaturesAsASaveWritesThem) {
    qvtest::TempDir gfx;
    const std::string old_gfx = GFXpath;
    // GFXpath points into the temporary folder only while the creature sheet is set up; the old
    // path is back before the kinds are read.
    GFXpath = gfx.Path() + "/";
    qvtest::Use_Creature_Sheet();
    GFXpath = old_gfx;
    const CreatureKinds kinds = Read_Creature_Kinds();
    ASSERT_FALSE(kinds.empty());
    int maps = 0;
    for (const auto& e : std::filesystem::directory_iterator(data_)) {
        if (e.path().extension() != ".map") continue;
        ++maps;
        MapFile map;
        // The reader runs inside the lambda and hands its result out through map. A failed ASSERT
        // ends the whole test, so later maps go unchecked.
        ASSERT_TRUE(Parse_Whole(Bytes_Of(e.path().string()), [&](plat::LEStream& in) {
            map = Read_MapFile(in, MapVariant::Shipped);
        })) << e.path();
        // The saver writes the marks as free cells.
        for (MapCell& c : map.Cells)
            if (c.Barrier == BARRIER_MARK || c.Barrier == BARRIER_MARK + 1 || c.Barrier == BARRIER_PLAYER)
                c.Barrier = BARRIER_FREE;
        EXPECT_TRUE(Saved_Map_Possible(map)) << e.path();
        std::vector<CreatureRecord> creatures;
        std::filesystem::path ent = e.path();
        // Each map needs a creature file of the same stem beside it: 35.map is paired with 35.ent.
        ent.replace_extension(".ent");
        ASSERT_TRUE(Parse_Whole(Bytes_Of(ent.string()), [&](plat::LEStream& in) {
            creatures = Read_MapEntityFile(in, MapVariant::Shipped);
        })) << ent;
        // As the factory makes them: wild, wandering, at full health, at home.
        for (CreatureRecord& r : creatures) {
            r.Mobility = MOBILITY_WANDER;
            r.HomeTile = TileAt(r.X, r.Y);
            // kinds gives full health by creature ID. An ID it lacks gets 0, where at() alone
            // would throw and hide which file was at fault.
            r.Current_HP = kinds.count(r.ID) ? kinds.at(r.ID) : 0;
        }
        EXPECT_TRUE(Saved_Creatures_Possible(creatures, kinds)) << ent;
    }
    // Without this floor, a data folder holding no maps would pass with nothing checked.
    EXPECT_GE(maps, 18);
}

TEST_F(SavedValues, EveryPremadeCharacter) {
    // These files have no extension, and data_ ends in a slash, so the name is simply appended.
    for (const char* name : {"fighter", "rogue", "magick", "healer", "ranger"}) {
        CharacterFile c;
        ASSERT_TRUE(Parse_Whole(Bytes_Of(data_ + name), [&](plat::LEStream& in) { c = Read_CharacterFile(in); }))
            << name;
        EXPECT_TRUE(Character_Possible(c)) << name;
    }
}

} // namespace
