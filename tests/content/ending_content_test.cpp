// What the endings and the story events need from the content: the endings' pictures at
// their sizes with alpha, the text pages in the game's story face, every sound and track
// the events name, the end-game map "bs" as the events' fixed cells ask, and no island
// map behind the boat.
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;
using Bytes = std::vector<std::uint8_t>;

Bytes File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Width, height and colour type from a PNG's header (colour type 6 carries alpha).
struct Png {
    int w = 0, h = 0, colour = -1;
};

Png Png_Header(const std::string& path) {
    const Bytes b = File_Bytes(path);
    Png p;
    if (b.size() < 26) return p;
    auto be32 = [&](std::size_t at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    p.w = be32(16);
    p.h = be32(20);
    p.colour = b[25];
    return p;
}

TEST(EndingContent, ThePicturesHaveTheirSizesAndAlpha) {
    const std::string art = std::string(QV_BINARY_DIR) + "/content/art/";
    const struct {
        const char* file;
        int min_w, max_w, min_h, max_h;
    } rows[] = {
        {"end1.png", 800, 800, 600, 600},      {"end2.png", 800, 800, 600, 600},
        {"endtext1.png", 1, 600, 1, 600},      {"credits.png", 380, 420, 380, 600},
        {"thankyou_text.png", 1, 800, 1, 600}, {"endsky.png", 1700, 100000, 600, 600},
        {"spire.png", 220, 800, 66, 600},      {"tangletree.png", 1024, 1024, 1, 600},
        {"endtext_good1.png", 1, 600, 1, 430}, {"endtext_good2.png", 1, 600, 1, 430},
    };
    for (const auto& r : rows) {
        const Png p = Png_Header(art + r.file);
        EXPECT_GE(p.w, r.min_w) << r.file;
        EXPECT_LE(p.w, r.max_w) << r.file;
        EXPECT_GE(p.h, r.min_h) << r.file;
        EXPECT_LE(p.h, r.max_h) << r.file;
        EXPECT_EQ(p.colour, 6) << r.file << " carries no alpha";
    }
    // The sky drifts 0.1 pixel a frame for 150 s (9,000 frames at 60 a second): 900 pixels
    // past the screen's 800.
    EXPECT_GE(Png_Header(art + "endsky.png").w, 800 + 900);
}

// The text pages are set in the game's story face: a heading's gold ink spans what the
// game's own font loader measures for it (the 5 x 7 capitals of the art generator would
// span far less), centred; the second good page has no heading and so no gold.
TEST(EndingContent, TheTextPagesAreSetInTheStoryFace) {
    const std::string art = std::string(QV_BINARY_DIR) + "/content/art/";
    const std::string face = std::string(QV_BINARY_DIR) + "/content/fonts/f1.ttf";
    const struct {
        const char* file;
        const char* heading; // null: no heading
        int px;
    } rows[] = {
        {"endtext1.png", "THE CRUX OF AGES", 29},
        {"endtext_good1.png", "THE WARDS RISE AGAIN", 29},
        {"endtext_good2.png", nullptr, 0},
        {"thankyou_text.png", "THANK YOU", 42},
    };
    for (const auto& r : rows) {
        const plat::PixmapPtr page = plat::LoadPixmap(art + r.file);
        ASSERT_NE(page, nullptr) << r.file;
        // Gold at full strength: the heading's letters, not their edges or their shadow.
        auto gold = [&](int x, int y) {
            const std::uint32_t p = page->At(x, y);
            return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 170;
        };
        int top = -1, bottom = -1, left = page->width, right = -1;
        for (int y = 0; y < page->height; ++y) {
            bool row = false;
            for (int x = 0; x < page->width; ++x)
                if (gold(x, y)) {
                    row = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            if (row && top < 0) top = y;
            if (row) bottom = y;
            if (!row && top >= 0) break; // only the first band of gold
        }
        if (!r.heading) {
            EXPECT_LT(top, 0) << r.file << " has gold on a page without a heading";
            continue;
        }
        ASSERT_GE(top, 0) << r.file;
        const plat::gfx::FontPtr font = plat::gfx::LoadImageFont(face, r.px);
        ASSERT_NE(font, nullptr);
        int advance = 0;
        for (unsigned char ch : std::string(r.heading)) advance += plat::gfx::GlyphAdvance(font, ch);
        // The ink lies inside the pen's run, short of it only by the side bearings.
        EXPECT_LE(right - left + 1, advance) << r.file;
        EXPECT_GE(right - left + 1, advance - r.px / 4) << r.file;
        EXPECT_NEAR((left + right + 1) / 2.0, page->width / 2.0, 4) << r.file;
        EXPECT_GE(bottom - top + 1, r.px * 6 / 10) << r.file << ": capitals of the size asked for";
    }
}

TEST(EndingContent, EverySoundAndTrackTheEventsNameIsShipped) {
    const std::string game = QV_GAME_DIR;
    for (const char* name :
         {"ghost_laugh", "trap_click", "sfx_torchoff", "sfx_torchon", "sfx_power", "sfx_positive", "SFX_Positive",
          "gob_curse", "sfx_compress", "sfx_narration", "SFX_Coins", "mo12_die", "transmog"}) {
        const std::string found = plat::fs::ResolveCase(game + "/sound/" + name + ".wav");
        EXPECT_EQ(plat::fs::FileType(found), plat::fs::FILETYPE_FILE) << name;
    }
    // The tracks are opened by their plain paths, exactly as spelt.
    for (const char* track : {"/music/insanity.ogg", "/music/quarneth_theme.ogg"})
        EXPECT_EQ(plat::fs::FileType(game + track), plat::fs::FILETYPE_FILE) << track;
}

// The boat to the island always fails; no map may make it a voyage.
TEST(EndingContent, NoIslandMapIsShipped) {
    EXPECT_EQ(plat::fs::FileType(std::string(QV_GAME_DIR) + "/data/ash.map"), plat::fs::FILETYPE_NONE);
    EXPECT_EQ(plat::fs::FileType(std::string(QV_SOURCE_DIR) + "/content/maps/ash.tmx"), plat::fs::FILETYPE_NONE);
}

class EndGameMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string base = std::string(QV_GAME_DIR) + "/data/bs";
        plat::LEStream map(
            std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(File_Bytes(base + ".map"))));
        bs = std::make_unique<MapFile>(Read_MapFile(map, MapVariant::Shipped));
        plat::LEStream ent(
            std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(File_Bytes(base + ".ent"))));
        people = Read_MapEntityFile(ent, MapVariant::Shipped);
    }
    static void TearDownTestSuite() { bs.reset(); }
    static const MapObject* Record(int tile) {
        for (const MapObject& o : bs->Objects)
            if (o.Tile == tile) return &o;
        return nullptr;
    }
    static const MapCell& At(int tile) { return bs->Cells[static_cast<std::size_t>(tile)]; }
    // The cells the player (or a guard, who opens doors) reaches from a cell.
    static std::set<int> Reachable(int from, bool doors_open = true) {
        static const int even[8][2] = {{0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}};
        static const int odd[8][2] = {{0, -2}, {1, -1}, {1, 0}, {1, 1}, {0, 2}, {0, 1}, {-1, 0}, {0, -1}};
        std::set<int> seen{from};
        std::vector<int> todo{from};
        while (!todo.empty()) {
            const int t = todo.back();
            todo.pop_back();
            for (const auto& d : (t / 100 % 2 ? odd : even)) {
                const int c = t % 100 + d[0], r = t / 100 + d[1];
                if (c < 0 || c > 99 || r < 0 || r > 199) continue;
                const int n = c + 100 * r;
                if ((At(n).Barrier == 0 || (doors_open && At(n).Tile_Code == 5)) && seen.insert(n).second)
                    todo.push_back(n);
            }
        }
        return seen;
    }
    static inline std::unique_ptr<MapFile> bs;
    static inline std::vector<CreatureRecord> people;
};

TEST_F(EndGameMap, HoldsTheStageOfTheThreeEndings) {
    EXPECT_EQ(bs->Header.Map_Filename, "bs");
    // Chancellor 90 on 10229, the only creature; no guard is placed.
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].ID, 90);
    EXPECT_EQ(people[0].X + 100 * people[0].Y, 10229);
    // The pedestal: a usable object whose script takes the Crux and sets it.
    const MapObject* pedestal = Record(9950);
    ASSERT_NE(pedestal, nullptr);
    EXPECT_EQ(pedestal->Script, "remove_item (Crux of Ages) ; cond_special 7");
    EXPECT_EQ(At(9950).Tile_Code, 10);
    EXPECT_EQ(At(9950).Obj, 150);
    // The return portal: a usable object, never a code-6 portal that travels whatever its
    // script says.
    const MapObject* portal = Record(10154);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(At(10154).Tile_Code, 10);
    EXPECT_FALSE(portal->Script.empty());
    for (const MapCell& c : bs->Cells) EXPECT_NE(c.Tile_Code, 6);
    // The cell north of the pedestal is free for the burst of power.
    EXPECT_EQ(At(9750).Barrier, 0);
    EXPECT_EQ(At(9750).Obj, 0);
}

TEST_F(EndGameMap, EveryGuardCellIsFreeAndReachableThroughOneUnlockedDoor) {
    const int start = bs->Header.Start_X + 100 * bs->Header.Start_Y;
    const std::set<int> reach = Reachable(start);
    // Beside the Chancellor, the pedestal and the portal the player can stand.
    for (int t : {10229 + 1, 9950 + 200, 10154 + 200}) EXPECT_TRUE(reach.count(t)) << t;
    int doors = 0;
    for (int t : {10734, 11035, 11235, 11434, 11431, 11432, 11332, 11533, 11436, 11535, 11635, 11834, 12134, 12035,
                  11735, 11536}) {
        EXPECT_EQ(At(t).Barrier, 0) << t;
        EXPECT_EQ(At(t).Obj, 0) << t;
        EXPECT_EQ(At(t).Tile_Code, 0) << t;
        EXPECT_TRUE(reach.count(t)) << t;
    }
    for (const MapObject& o : bs->Objects) {
        if (At(o.Tile).Tile_Code != 5) continue;
        ++doors;
        EXPECT_EQ(o.Lock, 0) << o.Tile;
        EXPECT_EQ(o.State, 1) << o.Tile; // closed until the guards come
    }
    EXPECT_EQ(doors, 1);
    // With the door shut the barracks are closed off from the hall.
    EXPECT_FALSE(Reachable(10734, false).count(start));
}

} // namespace
