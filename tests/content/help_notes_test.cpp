// The editor's help picture lays its notes over the whole editor: none of them may lie over
// a place where the editor writes its own words, or the two texts run into each other.
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct Box {
    const char* what;
    int x0, y0, x1, y1; // screen pixels, both ends inside
};

// Where the character editor writes, in screen pixels (the panel stands at 80, 60).
constexpr Box EDITOR_TEXTS[] = {
    {"the name", 165, 74, 435, 98},
    {"the title", 437, 62, 612, 106},
    {"the trait columns and their headers", 101, 113, 385, 221},
    {"the skill lists", 106, 266, 462, 406},
    {"the attribute points", 490, 114, 687, 133},
    {"the attribute values and names", 505, 139, 700, 330},
    {"the portrait's NEXT", 400, 113, 479, 220},
    {"the skill points", 479, 353, 586, 398},
    {"the help text", 106, 415, 695, 535}, // seven lines of 16 from y 421
    {"the hint line", 0, 568, 799, 592},
};

TEST(HelpNotes, NoNoteLiesOverTheEditorsOwnWords) {
    const std::string file = std::string(QV_BINARY_DIR) + "/content/art/ChEd_Help.png";
    QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(file)) << "art not built";
    const plat::PixmapPtr help = plat::LoadPixmap(file);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->width, 800);
    ASSERT_EQ(help->height, 600);
    int note_pixels = 0;
    for (const Box& b : EDITOR_TEXTS) {
        int covered = 0, cx = -1, cy = -1;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                // A note is drawn nearly opaque; the veil around the notes is light.
                if ((help->At(x, y) >> 24) > 160) {
                    if (covered++ == 0) cx = x, cy = y;
                }
        EXPECT_EQ(covered, 0) << "a note lies over " << b.what << ", first at " << cx << ", " << cy;
    }
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) note_pixels += (help->At(x, y) >> 24) > 160;
    // Eight notes of a line or more stand somewhere.
    EXPECT_GT(note_pixels, 8 * 18 * 60);
}

} // namespace
