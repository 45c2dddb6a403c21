#include "ui/pointer.h"

#include "content/catalogue.h"
#include "platform/input.h"
#include "shell/startup_assets.h"

namespace qv {

TPointer Pointer;

namespace {

struct CursorImage {
    const CataloguePicture* picture;
    float hot_x, hot_y; // the pixel that points
};

// Entry n of Pointer.GFX is CURSOR_IMAGES[n - 1]; the last three point with their corner.
constexpr CursorImage CURSOR_IMAGES[POINTER_IMAGES - 1] = {
    {&PIC_ARROW0000, 25, 3},  {&PIC_ARROW0001, 37, 5},      {&PIC_ARROW0002, 43, 12}, {&PIC_ARROW0003, 37, 18},
    {&PIC_ARROW0004, 25, 22}, {&PIC_ARROW0005, 13, 18},     {&PIC_ARROW0006, 9, 12},  {&PIC_ARROW0007, 12, 6},
    {&PIC_ARROW9, 3, 1},      {&PIC_ARROW10, 0, 19},        {&PIC_ARROW11, 10, 12},   {&PIC_ARROW12, 0, 0},
    {&PIC_ARROW13, 0, 0},     {&PIC_POINTER_RETICLE, 0, 0},
};

} // namespace

void TPointer::Create() {
    Pointer = TPointer{};
    for (int n = 1; n < POINTER_IMAGES; ++n) {
        const CursorImage& c = CURSOR_IMAGES[n - 1];
        Pointer.GFX[n] = LoadPicture(*c.picture);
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
