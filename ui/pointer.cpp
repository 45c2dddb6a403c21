#include "ui/pointer.h"

#include "platform/input.h"
#include "shell/startup_assets.h"

namespace qv {

TPointer Pointer;

namespace {

struct CursorImage {
    const char* file;
    float hot_x, hot_y; // the pixel that points
};

// Entry n of Pointer.GFX is CURSOR_IMAGES[n - 1]; the last three point with their corner.
constexpr CursorImage CURSOR_IMAGES[POINTER_IMAGES - 1] = {
    {"arrow0000.png", 25, 3},  {"arrow0001.png", 37, 5},      {"arrow0002.png", 43, 12}, {"arrow0003.png", 37, 18},
    {"arrow0004.png", 25, 22}, {"arrow0005.png", 13, 18},     {"arrow0006.png", 9, 12},  {"arrow0007.png", 12, 6},
    {"arrow9.png", 3, 1},      {"arrow10.png", 0, 19},        {"arrow11.png", 10, 12},   {"arrow12.png", 0, 0},
    {"arrow13.png", 0, 0},     {"Pointer_Reticle.png", 0, 0},
};

} // namespace

void TPointer::Create() {
    Pointer = TPointer{};
    for (int n = 1; n < POINTER_IMAGES; ++n) {
        const CursorImage& c = CURSOR_IMAGES[n - 1];
        Pointer.GFX[n] = plat::gfx::LoadImage(GFXpath + c.file);
        plat::gfx::SetImageHandle(Pointer.GFX[n], c.hot_x, c.hot_y);
    }
}

void TPointer::ClearMouse() {
    plat::input::FlushMouse();
    M1 = 0;
    M2 = 0;
    M3 = 0;
}

} // namespace qv
