/*
 * Draws the panel and buttons that dialogs are built from. The loaders hand the pictures to the
 * caller, who keeps them and passes them back on each draw.
 */
#include "ui/dialog_form.h"

#include "content/catalogue.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"

namespace qv {

namespace {
namespace gfx = plat::gfx;

// The caption's centre and top on a button at rest.
constexpr int CAPTION_DX = 59;
constexpr int CAPTION_DY = 8;
} // namespace

gfx::ImagePtr Load_Dialog_Panel() {
    return LoadPicture(PIC_MSG_WINDOW);
}

void Draw_Dialog_Panel(const gfx::ImagePtr& panel) {
    gfx::DrawImage(panel, DIALOG_PANEL_X, DIALOG_PANEL_Y, 0);
    GUI_SHADE(DIALOG_PANEL_X, DIALOG_PANEL_Y, gfx::ImageWidth(panel) - 1, gfx::ImageHeight(panel) - 1);
}

gfx::ImagePtr Load_Dialog_Buttons() {
    return LoadPicture(PIC_BUTTONS);
}

void Draw_Dialog_Button(const gfx::ImagePtr& buttons, const DialogButton& b, const std::string& caption, bool pressed) {
    // One number serves twice: as the picture's cell and as the caption's pixel offset.
    const int shift = pressed ? 1 : 0;
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(buttons, static_cast<float>(b.x), static_cast<float>(b.y), shift);
    gfx::SetImageFont(GameFont);
    // Half the caption's width is taken off the centre: on SINGLE_BUTTON a caption 40 wide starts
    // at 341 + 59 - 20 = 380, or 381 when pressed.
    const int left = b.x + CAPTION_DX + shift - gfx::TextWidth(caption) / 2;
    const int top = b.y + CAPTION_DY + shift;
    gfx::DrawText(caption, static_cast<float>(left), static_cast<float>(top));
    // The first letter is underlined on the caption's last pixel row.
    const int under = top + gfx::TextHeight(caption) - 1;
    const int first = caption.empty() ? 0 : gfx::TextWidth(caption.substr(0, 1));
    gfx::DrawLine(static_cast<float>(left), static_cast<float>(under), static_cast<float>(left + first),
                  static_cast<float>(under), true);
}

} // namespace qv
