// Object decals (iso_tileset_obj_decals.png): things hung on the two front faces of a wall
// block, drawn flat in the face's own coordinates and then laid onto the face.
//
// side=l puts a decal on the left face (looking to the lower left), side=r on the right
// face. The wall sconces keep their torch tip where the game draws the flame: 36, 37 of
// the cell on the right face (decals 15 and 17) and 13, 37 on the left face (16 and 18).
#include <cmath>

#include "tools/artgen/iso.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/recipe.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

// The size of one wall face in pixels. A cell is two faces wide, and the drawing functions below
// use fixed positions within this size, with x = 13 as the middle.
constexpr int kFaceW = 26, kFaceH = 52;

// What a drawing function gets for one cell. The face and the recipe line are references owned by
// DrawWallDecals, so this must not be kept beyond the call; the generator is the cell's own.
struct DCtx {
    Canvas& f; // the face: x along the wall (0..25), y down from the wall's top (0..51)
    const RecipeLine& rl;
    tools::Rng rng;
    bool right;
    int var;
};

// Lets a recipe line override a decal's main colour. A kind that calls this needs "col" among its
// keys in Kinds.
Rgba ColOr(const DCtx& k, Rgba def) {
    return k.rl.Colour("col", def);
}

// Painted outside in: the stone frame, the pane two pixels inside it, the bars across the pane,
// then a sill wider than the frame.
void Window(DCtx& k) {
    bool lit = k.rl.Int("lit", 0) != 0;
    FillRect(k.f, 6, 14, 14, 20, pal::kStoneLight);
    FillRect(k.f, 8, 16, 10, 16, lit ? Col(250, 210, 120) : Col(28, 36, 52));
    FillRect(k.f, 12, 16, 2, 16, pal::kWoodDark);
    FillRect(k.f, 8, 23, 10, 2, pal::kWoodDark);
    FillRect(k.f, 5, 34, 16, 2, Shade(pal::kStoneLight, 0.9f));
}

void Banner(DCtx& k) {
    Rgba c = ColOr(k, Col(150, 30, 30));
    FillRect(k.f, 5, 6, 16, 2, pal::kWoodDark);
    // The lower edge is notched: the corners hang to 36 while the middle stops at 31, which gives
    // two tails.
    FillPolygon(k.f, {{6, 8}, {20, 8}, {20, 36}, {13, 31}, {6, 36}}, c);
    FillEllipse(k.f, 13, 18, 3.5f, 3.5f, pal::kGold);
    FillRect(k.f, 6, 8, 14, 1, pal::kGold);
}

void ShieldDecal(DCtx& k) {
    Rgba c = ColOr(k, Col(40, 70, 140));
    FillPolygon(k.f, {{5, 12}, {21, 12}, {21, 24}, {13, 34}, {5, 24}}, c);
    FillRect(k.f, 12, 12, 2, 20, pal::kGold);
    FillRect(k.f, 5, 18, 16, 2, pal::kGold);
    // The crossed blades come last and so lie over the shield.
    DrawLine(k.f, 2, 8, 24, 30, 1.5f, pal::kSteel);
    DrawLine(k.f, 24, 8, 2, 30, 1.5f, pal::kSteel);
}

void Painting(DCtx& k) {
    FillRect(k.f, 4, 12, 18, 16, pal::kGold);
    FillRect(k.f, 6, 14, 14, 12, Col(80, 120, 160));
    // The green covers the lowest five rows of the blue, making land under sky inside the gold
    // frame.
    FillRect(k.f, 6, 21, 14, 5, Col(70, 110, 60));
    FillEllipse(k.f, 15, 17, 2, 2, Col(240, 220, 150));
}

// A readable plaque or sign with lines of script.
void Plaque(DCtx& k) {
    Rgba c = ColOr(k, pal::kBronze);
    FillRect(k.f, 4, 16, 18, 12, Shade(c, 0.8f));
    FillRect(k.f, 5, 17, 16, 10, c);
    for (int i = 0; i < 3; ++i) FillRect(k.f, 7, 19 + i * 3, 8 + (i * 5) % 5, 1, Shade(c, 0.5f));
}

// A wall sconce: an iron bracket holding a torch (lit=1) or empty. The torch tip is where
// the game places the flame's foot.
void Sconce(DCtx& k) {
    bool lit = k.rl.Int("lit", 0) != 0;
    // Face column 10 on the right is cell column 26 + 10 = 36, and column 13 on the left is cell
    // column 13, the flame positions named at the top. Bracket and torch are all placed from this
    // tip, so moving it moves the whole sconce away from the flame.
    int tx = k.right ? 10 : 13;
    int tipY = k.right ? 16 : 17;
    FillRect(k.f, tx - 3, tipY + 12, 7, 4, pal::kIron);
    FillRect(k.f, tx - 1, tipY + 8, 3, 5, Shade(pal::kIron, 1.2f));
    // An unlit sconce shows the bracket alone, without a torch.
    if (lit) {
        FillRect(k.f, tx - 1, tipY + 2, 2, 8, pal::kWood);
        FillRect(k.f, tx - 1, tipY, 2, 3, Col(230, 120, 40));
        GlowLight(k.f, static_cast<float>(tx), static_cast<float>(tipY), 10, Col(255, 170, 80, 0.3f));
    }
}

void Crack(DCtx& k) {
    float x = 13.0f + k.rng.Range(-4, 4), y = 8.0f;
    // Fourteen steps of 3 pixels take the crack from row 8 to row 50, just short of the face's
    // last row. Steps 3, 7 and 11 also throw out a short side branch.
    for (int s = 0; s < 14; ++s) {
        float nx = x + k.rng.Range(-2.2f, 2.2f), ny = y + 3.0f;
        DrawLine(k.f, x, y, nx, ny, 1.0f, Col(30, 28, 26, 0.9f));
        if (s % 4 == 3) DrawLine(k.f, nx, ny, nx + k.rng.Range(-4, 4), ny + 2, 1.0f, Col(30, 28, 26, 0.8f));
        x = nx;
        y = ny;
    }
}

void Ivy(DCtx& k) {
    Rgba c = ColOr(k, pal::kLeaf);
    for (int v = 0; v < 4; ++v) {
        // Each vine starts on the bottom row and climbs 3.5 pixels a step, with leaves on
        // alternating sides. The limit is drawn anew at every step, between 10 and 30 rows from
        // the top, so vines end at uneven heights: after 7 steps at the earliest (row 26.5), and
        // after 12 at row 9.
        float x = k.rng.Range(2, 24), y = 51.0f;
        for (int s = 0; s < 12; ++s) {
            float nx = x + k.rng.Range(-2, 2), ny = y - 3.5f;
            DrawLine(k.f, x, y, nx, ny, 1.0f, Shade(c, 0.7f));
            FillEllipse(k.f, nx + (s % 2 ? 1.5f : -1.5f), ny, 1.6f, 1.2f, Shade(c, k.rng.Range(0.85f, 1.2f)));
            x = nx;
            y = ny;
            if (y < 10 + k.rng.Range(0, 20)) break;
        }
    }
}

void Cobweb(DCtx& k) {
    Rgba c = Col(230, 230, 230, 0.75f);
    // The web hangs in the upper corner at the cell's outer edge: column 25 on the right face, 0
    // on the left. The sign before each cosine mirrors it to grow inward.
    int cx = k.right ? 25 : 0;
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 0.3f;
        PixelLine(k.f, cx, 0, static_cast<int>(static_cast<float>(cx) + (k.right ? -1.0f : 1.0f) * std::cos(a) * 18.0f),
                  static_cast<int>(std::sin(a) * 18.0f + 2.0f), c);
    }
    // Three arcs of nine single dots each. The angle between dots is fixed, so they stand 1 pixel
    // apart at radius 5 and 3 apart at radius 15, and the web loosens outward.
    for (int r = 5; r <= 15; r += 5)
        for (int i = 0; i <= 8; ++i) {
            float a = static_cast<float>(i) * 0.2f;
            k.f.Blend(static_cast<int>(static_cast<float>(cx) +
                                       (k.right ? -1.0f : 1.0f) * std::cos(a) * static_cast<float>(r)),
                      static_cast<int>(std::sin(a) * static_cast<float>(r) + 1.0f), c);
        }
}

void Shelf(DCtx& k) {
    FillRect(k.f, 2, 24, 22, 2, pal::kWood);
    FillRect(k.f, 3, 26, 2, 3, pal::kWoodDark);
    FillRect(k.f, 21, 26, 2, 3, pal::kWoodDark);
    // The three vessels differ in height, but each ends at row 24, where the board begins: 19 + 5,
    // 20 + 4 and 18 + 6.
    FillRect(k.f, 5, 19, 3, 5, Col(170, 96, 60));
    FillRect(k.f, 10, 20, 4, 4, Col(120, 140, 90));
    FillRect(k.f, 16, 18, 3, 6, Col(80, 80, 150));
}

void Runes(DCtx& k) {
    Rgba c = ColOr(k, Col(90, 170, 230));
    // Nine signs in three rows, each a leaning stroke with a bar across it. Only the lean is
    // random, so the signs differ but keep their grid.
    for (int i = 0; i < 3; ++i) {
        int y = 14 + i * 8;
        for (int j = 0; j < 3; ++j) {
            int x = 5 + j * 6;
            DrawLine(k.f, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + k.rng.Int(1, 3)),
                     static_cast<float>(y + 5), 1.0f, c);
            DrawLine(k.f, static_cast<float>(x), static_cast<float>(y + 2), static_cast<float>(x + 3),
                     static_cast<float>(y + 2), 1.0f, c);
        }
    }
    Modulate(k.f, [&](int, int, Rgba p) { return p; });
}

void WallRack(DCtx& k) {
    FillRect(k.f, 3, 12, 20, 2, pal::kWoodDark);
    FillRect(k.f, 3, 30, 20, 2, pal::kWoodDark);
    // The blades stand at columns 6, 13 and 20 and are drawn after the rails, so they hang in
    // front of them.
    for (int i = 0; i < 3; ++i)
        DrawLine(k.f, 6.0f + static_cast<float>(i) * 7, 6, 6.0f + static_cast<float>(i) * 7, 36, 1.6f, pal::kSteel);
}

void ArrowSlit(DCtx& k) {
    FillRect(k.f, 11, 12, 4, 24, Col(14, 12, 14));
    FillRect(k.f, 8, 22, 10, 3, Col(14, 12, 14));
}

void Arch(DCtx& k) {
    // The opening runs to the last row of the face, so it meets the floor; the ellipse centred on
    // its upper edge rounds the top.
    FillRect(k.f, 4, 20, 18, 32, Col(16, 12, 12));
    FillEllipse(k.f, 13, 20, 9, 8, Col(16, 12, 12));
    RingEllipse(k.f, 13, 20, 11, 10, 2, pal::kStoneLight);
}

void Chains(DCtx& k) {
    for (int side = 0; side < 2; ++side) {
        float x = side ? 18.0f : 7.0f;
        // Links are 3.2 pixels high but only 2.6 apart, so they overlap and read as a chain. The
        // last is centred at 32.2, just above the cuff.
        for (int i = 0; i < 8; ++i)
            RingEllipse(k.f, x, 14.0f + static_cast<float>(i) * 2.6f, 1.4f, 1.6f, 0.8f, pal::kIron);
        RingEllipse(k.f, x, 36, 2.5f, 2, 1.2f, Shade(pal::kIron, 1.2f));
    }
}

void Smear(DCtx& k) {
    Rgba c = ColOr(k, pal::kBlood);
    for (int i = 0; i < 4; ++i) {
        float x = 6.0f + static_cast<float>(i) * 4.0f;
        DrawLine(k.f, x, 18, x + 1, 30.0f + k.rng.Range(0, 10), 1.6f, WithAlpha(c, 0.85f));
    }
    // Drawn after the runs so that it covers their upper ends and they seem to flow out of it.
    FillEllipse(k.f, 13, 19, 8, 4, WithAlpha(c, 0.9f));
}

void Niche(DCtx& k) {
    FillRect(k.f, 6, 18, 14, 12, Col(22, 18, 18));
    FillEllipse(k.f, 13, 18, 7, 5, Col(22, 18, 18));
    // The skull ends at row 28.5, inside the recess that stops at 30; the eye pixels must follow
    // it or they would be painted over.
    FillLitEllipse(k.f, 13, 25, 4, 3.5f, pal::kBone);
    k.f.Set(11, 25, Col(20, 16, 14));
    k.f.Set(15, 25, Col(20, 16, 14));
}

void Lamp(DCtx& k) {
    bool lit = k.rl.Int("lit", 0) != 0;
    FillRect(k.f, 12, 14, 2, 6, pal::kIron);
    FillRect(k.f, 9, 20, 8, 9, Col(40, 40, 44));
    // Lighting changes only the colour of the pane; unlike the sconce, the lamp casts no glow on
    // the wall.
    FillRect(k.f, 10, 21, 6, 7, lit ? Col(255, 220, 140) : Col(70, 70, 60));
}

void Vent(DCtx& k) {
    FillRect(k.f, 6, 38, 14, 8, pal::kIron);
    for (int i = 0; i < 4; ++i) FillRect(k.f, 8 + i * 3, 39, 1, 6, Col(12, 10, 10));
}

void Tapestry(DCtx& k) {
    Rgba c = ColOr(k, Col(40, 100, 60));
    FillRect(k.f, 3, 6, 20, 2, pal::kWoodDark);
    FillRect(k.f, 4, 8, 18, 30, c);
    for (int y = 10; y < 36; y += 6) FillRect(k.f, 6, y, 14, 1, Shade(c, 1.4f));
    FillRect(k.f, 4, 8, 18, 1, pal::kGold);
    // The cloth fills rows 8 to 37, so the two gold lines lie exactly on its first and last rows.
    FillRect(k.f, 4, 37, 18, 1, pal::kGold);
}

void Mirror(DCtx& k) {
    FillEllipse(k.f, 13, 22, 7, 10, pal::kGold);
    FillEllipse(k.f, 13, 22, 5.5f, 8.5f, Col(170, 190, 200));
    DrawLine(k.f, 10, 18, 13, 15, 1.0f, Col(240, 250, 255));
}

void Notice(DCtx& k) {
    FillRect(k.f, 5, 14, 16, 18, Col(226, 214, 180));
    // Lines of writing alternate between 10 and 7 pixels, and the fifth, at row 29, still lies on
    // the sheet.
    for (int i = 0; i < 5; ++i) FillRect(k.f, 7, 17 + i * 3, 10 - (i % 2) * 3, 1, Col(90, 80, 60));
    k.f.Set(13, 14, Col(180, 40, 30));
}

void Antlers(DCtx& k) {
    FillEllipse(k.f, 13, 24, 4, 3, Col(140, 100, 60));
    // Draws one antler and its mirror image about column 13. The outermost tips reach columns 2
    // and 24, still on the face.
    for (int s = -1; s <= 1; s += 2) {
        float d = static_cast<float>(s);
        DrawLine(k.f, 13, 22, 13 + d * 8, 12, 1.4f, pal::kBone);
        DrawLine(k.f, 13 + d * 4, 17, 13 + d * 3, 11, 1.2f, pal::kBone);
        DrawLine(k.f, 13 + d * 7, 13, 13 + d * 11, 10, 1.2f, pal::kBone);
    }
}

void StainedGlass(DCtx& k) {
    Rgba c = ColOr(k, Col(170, 40, 60));
    FillRect(k.f, 7, 12, 12, 22, pal::kStoneLight);
    FillEllipse(k.f, 13, 12, 6, 5, pal::kStoneLight);
    const Rgba glass[] = {c, Col(60, 90, 180), Col(230, 190, 70), Col(70, 150, 80)};
    for (int y = 9; y < 33; ++y)
        for (int x = 8; x < 18; ++x) {
            // The stone shape drawn above serves as a mask: pixels it did not cover are skipped,
            // so the glass follows the arch. The frame must therefore be painted first.
            if (k.f.Alpha(x, y) < 0.5f) continue;
            // Panes are 3 by 4 pixels, and the colour index moves on by one from pane to pane, so
            // neighbours differ. Pixel (10, 13) gives 3 + 3 = 6, index 2, gold; the pane to its
            // right gives index 3, green.
            int cell = (x / 3 + y / 4) % 4;
            k.f.Set(x, y, (x % 3 == 0 || y % 4 == 0) ? Col(30, 30, 30) : glass[cell]);
        }
}

void Scratches(DCtx& k) {
    for (int i = 0; i < 5; ++i) {
        float x = 6.0f + static_cast<float>(i) * 3.0f;
        DrawLine(k.f, x, 20, x + 1, 32, 1.0f, Col(40, 36, 34, 0.85f));
    }
    DrawLine(k.f, 4, 26, 22, 24, 1.0f, Col(40, 36, 34, 0.85f));
}

// Lets a recipe line leave a cell's face empty on purpose.
void Blank(DCtx&) {}

using DecalFn = void (*)(DCtx&);
// One kind of decal: the word a recipe line uses for it, the function that draws it, and the keys
// that function reads from the line. The "side" key is added for all kinds in DrawWallDecals.
struct Kind {
    const char* name;
    DecalFn fn;
    std::vector<std::string> keys;
};

// Built once, on the first call, and shared from then on. Names must be unique, because the
// drawing loop does not stop at the first match and would draw both.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> k = {
        {"window", Window, {"lit"}},
        {"banner", Banner, {"col"}},
        {"shield", ShieldDecal, {"col"}},
        {"painting", Painting, {}},
        {"plaque", Plaque, {"col"}},
        {"sconce", Sconce, {"lit"}},
        {"crack", Crack, {}},
        {"ivy", Ivy, {"col"}},
        {"cobweb", Cobweb, {}},
        {"shelf", Shelf, {}},
        {"runes", Runes, {"col"}},
        {"rack", WallRack, {}},
        {"arrowslit", ArrowSlit, {}},
        {"arch", Arch, {}},
        {"chains", Chains, {}},
        {"smear", Smear, {"col"}},
        {"niche", Niche, {}},
        {"lamp", Lamp, {"lit"}},
        {"vent", Vent, {}},
        {"tapestry", Tapestry, {"col"}},
        {"mirror", Mirror, {}},
        {"notice", Notice, {}},
        {"antlers", Antlers, {}},
        {"stainedglass", StainedGlass, {"col"}},
        {"scratches", Scratches, {}},
        {"blank", Blank, {}},
    };
    return k;
}

// Draws each cell in two stages: the decal flat on a face of its own, then that face slanted onto
// the wall in the cell.
void DrawWallDecals(Job& job) {
    const Entry& e = job.entry;
    // The anchor point and the face size used below are fixed numbers that fit only this cell
    // size.
    if (e.cell_w != kTileW || e.cell_h != 78) e.Fail("object decal cells must be 52 x 78");
    std::vector<KindKeys> kk;
    for (const Kind& d : Kinds()) {
        KindKeys x{d.name, d.keys};
        x.keys.push_back("side");
        kk.push_back(x);
    }
    Recipe r = Recipe::Load(job.dir, e.Str("recipe"), kk, 1, e.count);
    Iso iso{26.0f, 65.0f};
    for (int i = 0; i < job.Count(); ++i) {
        // Recipe numbers start at 1 and cells at 0.
        const RecipeLine& rl = r.At(i + 1);
        // Without a side key the numbers of a line alternate right, left.
        int var = i + 1 - rl.first;
        // The count starts at the line's first number, not at the sheet's: a line for 15 to 18
        // gives right, left, right, left.
        std::string side = rl.Str("side", var % 2 == 0 ? "r" : "l");
        if (side != "l" && side != "r") rl.Fail("side must be l or r");
        bool right = side == "r";
        // A fresh face for each cell, so nothing carries over from the decal before.
        Canvas face(kFaceW, kFaceH);
        for (const Kind& d : Kinds())
            if (rl.kind == d.name) {
                DCtx k{face, rl, job.CellRng(i), right, var};
                d.fn(k);
            }
        // The outline is added while the face is still flat, so that it is slanted together with
        // the decal.
        Outline(face, WithAlpha(pal::kOutline, 0.9f));
        LayOnWallFace(job.Cell(i), iso, face, right);
    }
}

} // namespace

// Only "recipe" is a manifest key; side, lit and col belong to the lines of the recipe itself.
void AddWallDecalStyles(std::vector<Style>& out) {
    out.push_back({"wall_decals", {"recipe"}, DrawWallDecals});
}

} // namespace qv::art
