// The equipment sheets drawn over the player: each holds the cells the game cuts from it, 8
// facings of its own count of frames, and lies on the body of player.png: what is worn on the
// head covers the head's crown, and what is held sits in the hand the pose puts it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/catalogue.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"

namespace {

const std::string kArtDir = QV_BINARY_DIR "/content/art/";

bool Built(const std::string& file) {
    return plat::fs::FileType(kArtDir + file) == 1;
}

struct Sheet {
    const qv::CataloguePicture* pic;
    const char* file;
    int cell, count, perFacing;
};

// The layouts the game loads the sheets with.
const Sheet kSheets[] = {
    {&qv::PIC_OL_HELM, "ol_helm.png", 52, 216, 27},
    {&qv::PIC_OL_COIF, "ol_coif.png", 52, 216, 27},
    {&qv::PIC_OL_WIZHAT, "ol_wizhat.png", 52, 216, 27},
    {&qv::PIC_OL_LJERK, "OL_LJerk.png", 52, 216, 27},
    {&qv::PIC_OL_LHAUBERK, "OL_LHauberk.png", 52, 216, 27},
    {&qv::PIC_OL_CJERK, "OL_CJerk.png", 52, 216, 27},
    {&qv::PIC_OL_TPLATE, "OL_TPlate.png", 52, 216, 27},
    {&qv::PIC_OL_CLEGS, "OL_CLegs.png", 52, 216, 27},
    {&qv::PIC_OL_PLEGS, "OL_PLegs.png", 52, 216, 27},
    {&qv::PIC_OL_BOOTS, "OL_Boots.png", 52, 216, 27},
    {&qv::PIC_OL_BOW, "ol_bow.png", 52, 144, 18},
    {&qv::PIC_OL_DAGGER, "ol_dagger.png", 52, 160, 20},
    {&qv::PIC_OL_SWORD, "ol_sword.png", 78, 160, 20},
    {&qv::PIC_OL_BLUDGE, "ol_bludge.png", 78, 160, 20},
    {&qv::PIC_OL_MACE, "ol_mace.png", 78, 160, 20},
    {&qv::PIC_OL_STAFF, "ol_staff.png", 78, 160, 20},
    {&qv::PIC_OL_SPEAR, "ol_spear.png", 78, 160, 20},
    {&qv::PIC_OL_CLEAVE, "ol_cleave.png", 78, 160, 20},
    {&qv::PIC_OL_TORCH, "ol_torch.png", 52, 160, 20},
    {&qv::PIC_OL_LANTERN, "ol_lantern.png", 52, 160, 20},
    {&qv::PIC_OL_LANTERN_OFF, "ol_lantern_off.png", 52, 160, 20},
    {&qv::PIC_OL_SHIELD, "ol_shield.png", 52, 160, 20},
    {&qv::PIC_OL_SHIELD2, "ol_shield2.png", 52, 160, 20},
};

struct Cell {
    const plat::Pixmap* pm;
    int x0, y0, size;
    // A pixel of the body cell's frame: a 78-pixel cell, drawn with handle (13, 52) where the
    // body's is drawn with (0, 26), reaches 13 pixels further left and 26 higher.
    bool Solid(int bx, int by) const {
        int off = (size - 52) / 2, x = bx + off, y = by + 2 * off;
        if (x < 0 || y < 0 || x >= size || y >= size) return false;
        return (plat::ReadPixel(*pm, x0 + x, y0 + y) >> 24) > 128;
    }
};

Cell CellOf(const plat::Pixmap& pm, int size, int i) {
    int cols = pm.width / size;
    return {&pm, (i % cols) * size, (i / cols) * size, size};
}

TEST(OverlaySheets, HoldEightFacingsOfTheirFrames) {
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(s.pic->cell_w, s.cell);
        EXPECT_EQ(s.pic->cell_h, s.cell);
        EXPECT_EQ(s.pic->cells, s.count);
        EXPECT_EQ(s.count, 8 * s.perFacing);
        if (!Built(s.file)) continue;
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + s.file);
        ASSERT_TRUE(pm);
        EXPECT_EQ(pm->width % s.cell, 0);
        EXPECT_EQ(pm->height % s.cell, 0);
        int cols = pm->width / s.cell, rows = pm->height / s.cell;
        EXPECT_GE(cols * rows, s.count);
        EXPECT_LT(cols * rows - s.count, cols);
    }
}

// Standing (body frame 11) and its breath (12, hips 1 pixel lower): the head's centre
// stands 31 and 30 pixels above the feet, which the body cell has on row 40, in column 26.
TEST(OverlaySheets, HeadwearCoversTheCrownOfTheHead) {
    QV_SKIP_WITHOUT_CONTENT(Built("player.png")) << "pictures not built in " << kArtDir;
    plat::PixmapPtr body = plat::LoadPixmap(kArtDir + "player.png");
    ASSERT_TRUE(body);
    struct Wear {
        const char* file;
        int below; // rows under the head's centre the sheet may reach: brim, nasal, mantle
    };
    for (Wear w : {Wear{"ol_helm.png", 4}, Wear{"ol_coif.png", 9}, Wear{"ol_wizhat.png", 1}}) {
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + w.file);
        ASSERT_TRUE(pm) << w.file;
        for (int facing = 1; facing <= 8; ++facing)
            for (int frame : {11, 12}) {
                SCOPED_TRACE(std::string(w.file) + " facing " + std::to_string(facing) + " frame " +
                             std::to_string(frame));
                int headY = frame == 11 ? 9 : 10;
                Cell b = CellOf(*body, 52, (facing - 1) * 27 + frame), c = CellOf(*pm, 52, (facing - 1) * 27 + frame);
                int lowest = -1, left = 99, right = -1;
                for (int y = 0; y < 52; ++y)
                    for (int x = 0; x < 52; ++x)
                        if (c.Solid(x, y)) {
                            lowest = std::max(lowest, y);
                            left = std::min(left, x), right = std::max(right, x);
                        }
                ASSERT_GE(lowest, 0) << "nothing drawn";
                EXPECT_LE(lowest, headY + w.below);
                EXPECT_GE(left, 26 - 9);
                EXPECT_LE(right, 26 + 8);
                // Over every column of the head (4 pixels either side of its centre) the
                // sheet's topmost pixel lies at or above the body's.
                for (int x = 23; x <= 28; ++x) {
                    int bodyTop = 0, wearTop = 0;
                    while (bodyTop < 52 && !b.Solid(x, bodyTop)) ++bodyTop;
                    while (wearTop < 52 && !c.Solid(x, wearTop)) ++wearTop;
                    EXPECT_LE(wearTop, bodyTop) << "column " << x;
                    EXPECT_GE(bodyTop, headY - 6) << "column " << x;
                }
            }
    }
}

// The hands, worked from the pose: the shoulder 5.2 pixels out at 10 above the hips (hips at
// 15, 14 in the standing breath and the swing, 14 and 12 in the recoil), the upper arm 6 and
// the forearm 5.6 long, standing (both cells) with the arm spread 8 degrees and the elbow bent
// 10. In the swing's five frames (13 to 17) the
// right arm swings -40, 150, 95, 55 and 25 degrees forward with the elbow at 90, 40, 5, 20
// and 50, spread 30 in the first frame and 12 after, the shoulders leaning -1, -1.5, 2.5, 3
// and 1 forward, the left arm 20 forward, spread 14, elbow 60; in the recoil (18 and 19) both
// arms swing 50 and 70 with the elbows at 95, spread 22, the shoulders 2.5 and 3.5 back. The point (a right, b forward,
// c up) is seen in facing f (north first, clockwise, the east and west facings turned 25 degrees toward the viewer) at
// angle t: x = 26 + a cos t
// + b sin t, y = 40 + (a sin t - b cos t) / 2 - c.
// The depth is a sin t - b cos t, growing toward the viewer: a hand more than 5 behind the
// body's middle is behind the torso, and what it holds may be hidden there.
struct HandAt {
    int facing, frame;
    float rx, ry, rDepth; // the right hand
    float lx, ly, lDepth; // the left hand
};
const HandAt kHands[] = {
    {1, 11, 32.4f, 25.9f, -1.0f, 19.6f, 25.9f, -1.0f},   {2, 11, 31.2f, 28.3f, 3.9f, 22.1f, 23.8f, -5.2f},
    {3, 11, 24.2f, 29.5f, 6.2f, 29.6f, 23.7f, -5.4f},    {4, 11, 22.1f, 29.0f, 5.2f, 31.2f, 24.5f, -3.9f},
    {5, 11, 19.6f, 26.9f, 1.0f, 32.4f, 26.9f, 1.0f},     {6, 11, 20.8f, 24.5f, -3.9f, 29.9f, 29.0f, 5.2f},
    {7, 11, 22.4f, 23.7f, -5.4f, 27.8f, 29.5f, 6.2f},    {8, 11, 29.9f, 23.8f, -5.2f, 20.8f, 28.3f, 3.9f},
    {1, 12, 32.4f, 26.9f, -1.0f, 19.6f, 26.9f, -1.0f},   {2, 12, 31.2f, 29.3f, 3.9f, 22.1f, 24.8f, -5.2f},
    {3, 12, 24.2f, 30.5f, 6.2f, 29.6f, 24.7f, -5.4f},    {4, 12, 22.1f, 30.0f, 5.2f, 31.2f, 25.5f, -3.9f},
    {5, 12, 19.6f, 27.9f, 1.0f, 32.4f, 27.9f, 1.0f},     {6, 12, 20.8f, 25.5f, -3.9f, 29.9f, 30.0f, 5.2f},
    {7, 12, 22.4f, 24.7f, -5.4f, 27.8f, 30.5f, 6.2f},    {8, 12, 29.9f, 24.8f, -5.2f, 20.8f, 29.3f, 3.9f},
    {1, 13, 35.6f, 23.4f, 0.6f, 18.7f, 19.2f, -6.3f},    {2, 13, 32.3f, 26.7f, 7.2f, 25.3f, 17.6f, -9.7f},
    {3, 13, 21.4f, 27.3f, 8.4f, 34.8f, 20.4f, -4.0f},    {4, 13, 18.8f, 26.3f, 6.3f, 35.7f, 22.1f, -0.7f},
    {5, 13, 16.4f, 22.8f, -0.6f, 33.3f, 25.6f, 6.3f},    {6, 13, 19.7f, 19.5f, -7.2f, 26.7f, 27.2f, 9.7f},
    {7, 13, 22.5f, 18.6f, -9.0f, 23.3f, 27.1f, 9.3f},    {8, 13, 33.2f, 19.9f, -6.3f, 16.3f, 22.8f, 0.7f},
    {1, 14, 33.0f, 5.3f, -0.5f, 18.7f, 19.5f, -5.8f},    {2, 14, 31.3f, 7.8f, 4.6f, 24.9f, 17.8f, -9.3f},
    {3, 14, 23.5f, 8.8f, 6.6f, 34.4f, 20.3f, -4.2f},     {4, 14, 21.4f, 8.2f, 5.3f, 35.3f, 21.9f, -1.1f},
    {5, 14, 19.0f, 5.8f, 0.5f, 33.3f, 25.3f, 5.8f},      {6, 14, 20.7f, 3.2f, -4.6f, 27.1f, 27.1f, 9.3f},
    {7, 14, 22.6f, 2.4f, -6.2f, 23.8f, 27.0f, 9.1f},     {8, 14, 30.6f, 2.9f, -5.3f, 16.7f, 22.9f, 1.1f},
    {1, 15, 33.0f, 7.7f, -13.7f, 18.7f, 17.5f, -9.8f},   {2, 15, 40.7f, 12.2f, -4.7f, 27.8f, 16.3f, -12.1f},
    {3, 15, 35.5f, 20.6f, 12.2f, 38.0f, 21.2f, -2.5f},   {4, 15, 30.7f, 21.9f, 14.7f, 38.1f, 23.3f, 1.8f},
    {5, 15, 19.0f, 21.4f, 13.7f, 33.3f, 27.3f, 9.8f},    {6, 15, 11.3f, 16.9f, 4.7f, 24.2f, 28.5f, 12.1f},
    {7, 15, 10.6f, 14.3f, -0.6f, 20.2f, 27.8f, 10.8f},   {8, 15, 21.3f, 7.2f, -14.7f, 13.9f, 21.5f, -1.8f},
    {1, 16, 33.0f, 14.2f, -13.1f, 18.7f, 17.2f, -10.3f}, {2, 16, 40.2f, 18.6f, -4.3f, 28.1f, 16.2f, -12.5f},
    {3, 16, 34.9f, 26.7f, 11.9f, 38.5f, 21.3f, -2.3f},   {4, 16, 30.3f, 27.9f, 14.2f, 38.5f, 23.5f, 2.1f},
    {5, 16, 19.0f, 27.3f, 13.1f, 33.3f, 27.6f, 10.3f},   {6, 16, 11.8f, 22.9f, 4.3f, 23.9f, 28.7f, 12.5f},
    {7, 16, 11.2f, 20.4f, -0.8f, 19.7f, 27.9f, 11.0f},   {8, 16, 21.7f, 13.7f, -14.2f, 13.5f, 21.3f, -2.1f},
    {1, 17, 33.0f, 18.4f, -8.8f, 18.7f, 18.2f, -8.3f},   {2, 17, 37.2f, 22.1f, -1.2f, 26.7f, 16.9f, -11.1f},
    {3, 17, 31.0f, 27.8f, 10.1f, 36.7f, 20.9f, -3.1f},   {4, 17, 27.2f, 28.3f, 11.2f, 37.1f, 22.8f, 0.7f},
    {5, 17, 19.0f, 27.1f, 8.8f, 33.3f, 26.6f, 8.3f},     {6, 17, 14.8f, 23.4f, 1.2f, 25.3f, 28.0f, 11.1f},
    {7, 17, 15.1f, 21.4f, -2.7f, 21.5f, 27.5f, 10.2f},   {8, 17, 24.8f, 17.2f, -11.2f, 14.9f, 22.1f, -0.7f},
    {1, 18, 34.5f, 13.0f, -4.7f, 17.5f, 13.0f, -4.7f},   {2, 18, 35.4f, 16.7f, 2.7f, 23.3f, 10.6f, -9.4f},
    {3, 18, 26.7f, 20.2f, 9.7f, 33.9f, 12.5f, -5.7f},    {4, 18, 23.3f, 20.0f, 9.4f, 35.4f, 14.0f, -2.7f},
    {5, 18, 17.5f, 17.7f, 4.7f, 34.5f, 17.7f, 4.7f},     {6, 18, 16.6f, 14.0f, -2.7f, 28.7f, 20.0f, 9.4f},
    {7, 18, 18.1f, 12.5f, -5.7f, 25.3f, 20.2f, 9.7f},    {8, 18, 28.7f, 10.6f, -9.4f, 16.6f, 16.7f, 2.7f},
    {1, 19, 34.5f, 13.4f, -3.1f, 17.5f, 13.4f, -3.1f},   {2, 19, 34.2f, 16.8f, 3.8f, 22.2f, 10.8f, -8.2f},
    {3, 19, 25.2f, 19.4f, 9.0f, 32.4f, 11.7f, -6.4f},    {4, 19, 22.2f, 19.0f, 8.2f, 34.2f, 13.0f, -3.8f},
    {5, 19, 17.5f, 16.4f, 3.1f, 34.5f, 16.4f, 3.1f},     {6, 19, 17.8f, 13.0f, -3.8f, 29.8f, 19.0f, 8.2f},
    {7, 19, 19.6f, 11.7f, -6.4f, 26.8f, 19.4f, 9.0f},    {8, 19, 29.8f, 10.8f, -8.2f, 17.8f, 16.8f, 3.8f},
};

// The nearest solid pixel of a cell to a point, and the farthest, in the body cell's frame.
void Reach(const Cell& c, float px, float py, float& nearest, float& farthest) {
    nearest = 1e9f, farthest = -1;
    for (int y = -26; y < 52; ++y)
        for (int x = -13; x < 65; ++x)
            if (c.Solid(x, y)) {
                float d = std::hypot(static_cast<float>(x) + 0.5f - px, static_cast<float>(y) + 0.5f - py);
                nearest = std::min(nearest, d), farthest = std::max(farthest, d);
            }
}

// A held thing starts at the fist: its nearest pixel lies within the hand's radius, 1.5, the
// outline and a pixel's rounding; behind the torso it may be hidden, or show past the torso's
// edge, within 8 pixels (the torso's half width and the outline), or, held upright behind the
// shoulders, show only its far end over them (a torch's flame), within its length; and no
// pixel lies farther than the thing's length (seen at a slant, up to 1.25 times longer) and
// the outline.
TEST(OverlaySheets, WeaponsAndOffHandItemsSitInTheirHand) {
    struct Held {
        const char* file;
        int cell, perFacing;
        bool right; // the weapon hand; the bow and the off-hand items are in the left
        float length;
    };
    const Held held[] = {
        {"ol_dagger.png", 52, 20, true, 7.0f},       {"ol_sword.png", 78, 20, true, 17.0f},
        {"ol_bludge.png", 78, 20, true, 14.8f},      {"ol_mace.png", 78, 20, true, 14.2f},
        {"ol_staff.png", 78, 20, true, 21.0f},       {"ol_spear.png", 78, 20, true, 27.5f},
        {"ol_cleave.png", 78, 20, true, 15.0f},      {"ol_bow.png", 52, 18, false, 8.2f},
        {"ol_torch.png", 52, 20, false, 12.5f},      {"ol_lantern.png", 52, 20, false, 7.5f},
        {"ol_lantern_off.png", 52, 20, false, 7.5f}, {"ol_shield.png", 52, 20, false, 10.0f},
        {"ol_shield2.png", 52, 20, false, 14.0f},
    };
    QV_SKIP_WITHOUT_CONTENT(Built("ol_sword.png")) << "pictures not built in " << kArtDir;
    for (const Held& h : held) {
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + h.file);
        ASSERT_TRUE(pm) << h.file;
        for (const HandAt& at : kHands) {
            SCOPED_TRACE(std::string(h.file) + " facing " + std::to_string(at.facing) + " frame " +
                         std::to_string(at.frame));
            // The bow has no swing; its cells 13 and 14 are the recoil's.
            int cell = at.frame;
            if (h.perFacing == 18 && at.frame >= 13) {
                if (at.frame < 18) continue;
                cell = at.frame - 5;
            }
            Cell c = CellOf(*pm, h.cell, (at.facing - 1) * h.perFacing + cell);
            float nearest, farthest;
            Reach(c, h.right ? at.rx : at.lx, h.right ? at.ry : at.ly, nearest, farthest);
            bool behind = (h.right ? at.rDepth : at.lDepth) < -5.0f;
            if (behind && farthest < 0) continue;
            ASSERT_GE(farthest, 0) << "nothing drawn";
            EXPECT_LE(nearest, behind ? std::max(8.0f, h.length) : 4.0f);
            EXPECT_LE(farthest, h.length * 1.25f + 2.0f);
        }
    }
}

// The player stands in two cells, 11 and 12, which the game swaps every half second while
// he waits: one stance breathing, so nothing he holds rises and falls with the swap. In every
// facing the solid pixels of the two cells, of the body and of everything held, reach within
// a pixel of the same edges (the torch is left out: its flame flickers from cell to cell).
TEST(OverlaySheets, TheTwoStandingCellsShowOneStance) {
    QV_SKIP_WITHOUT_CONTENT(Built("player.png")) << "pictures not built in " << kArtDir;
    struct Drawn {
        const char* file;
        int cell, perFacing;
    };
    const Drawn sheets[] = {
        {"player.png", 52, 27},  {"ol_dagger.png", 52, 20}, {"ol_sword.png", 78, 20},   {"ol_bludge.png", 78, 20},
        {"ol_mace.png", 78, 20}, {"ol_staff.png", 78, 20},  {"ol_spear.png", 78, 20},   {"ol_cleave.png", 78, 20},
        {"ol_bow.png", 52, 18},  {"ol_shield.png", 52, 20}, {"ol_shield2.png", 52, 20}, {"ol_lantern.png", 52, 20},
    };
    struct Box {
        int left = 999, top = 999, right = -999, bottom = -999;
    };
    for (const Drawn& d : sheets) {
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + d.file);
        ASSERT_TRUE(pm) << d.file;
        for (int facing = 1; facing <= 8; ++facing) {
            SCOPED_TRACE(std::string(d.file) + " facing " + std::to_string(facing));
            Box box[2];
            for (int k = 0; k < 2; ++k) {
                const Cell c = CellOf(*pm, d.cell, (facing - 1) * d.perFacing + 11 + k);
                for (int y = -26; y < 52; ++y)
                    for (int x = -13; x < 65; ++x)
                        if (c.Solid(x, y)) {
                            box[k].left = std::min(box[k].left, x), box[k].right = std::max(box[k].right, x);
                            box[k].top = std::min(box[k].top, y), box[k].bottom = std::max(box[k].bottom, y);
                        }
            }
            EXPECT_LE(std::abs(box[0].left - box[1].left), 1);
            EXPECT_LE(std::abs(box[0].right - box[1].right), 1);
            EXPECT_LE(std::abs(box[0].top - box[1].top), 1);
            EXPECT_LE(std::abs(box[0].bottom - box[1].bottom), 1);
        }
    }
}

} // namespace
