#include "dialogue/screen_pictures.h"

#include "shell/startup_assets.h"

#include <map>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// Keyed by the whole path, so that another picture folder is another picture.
std::map<std::string, gfx::ImagePtr>& Kept() {
    static std::map<std::string, gfx::ImagePtr> kept;
    return kept;
}

template <typename Load> gfx::ImagePtr Keep(const std::string& url, Load load) {
    auto& kept = Kept();
    if (const auto at = kept.find(url); at != kept.end()) return at->second;
    gfx::ImagePtr img = load();
    if (img) kept.emplace(url, img);
    return img;
}

} // namespace

gfx::ImagePtr Screen_Picture(const CataloguePicture& picture) {
    return Keep(GFXpath + picture.file, [&] { return LoadPicture(picture); });
}

gfx::ImagePtr Screen_Image(const std::string& url) {
    return Keep(url, [&] { return gfx::LoadImage(url); });
}

void Keep_Screen_Pictures() {
    for (const CataloguePicture* picture : {&PIC_BIG_TEXT_WINDOW, &PIC_RESPONSE_MARKER, &PIC_PORT_FRAME, &PIC_NPC_PORTS,
                                            &PIC_BUTTONS, &PIC_INVENTORY_WINDOW, &PIC_TRADE_MENU})
        // Asking whether a cell is opaque makes the picture's texture.
        if (const gfx::ImagePtr img = Screen_Picture(*picture)) gfx::ImageOpaque(img, 0);
}

void Reset_Dialogue_Run_State() {
    Kept().clear();
}

} // namespace qv
