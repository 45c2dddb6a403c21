/*
 * Gives a test an open display with pixel drawing off, plus the built art and font where they
 * exist, and resets those globals afterwards. Missing content is no error here: the path or font
 * is left unset, and ArtBuilt reports whether the probe picture is there.
 */
#include "tests/support/modal_display.h"

#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "tests/support/temp_home.h"

#include <cstdint>
#include <utility>

namespace qvtest {

ModalDisplay::ModalDisplay(std::string probe) : probe_(std::move(probe)) {
    if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 60);
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::ResetDrawState();
    if (ArtBuilt()) qv::GFXpath = ART_DIR;
    // Registered once: the embedded registry keeps the bytes for the whole test program.
    static const std::string font = ReadFileText(TEXT_FONT);
    // Decided once for the program: if the first fixture reads an empty font, later ones get none
    // either.
    static const bool registered =
        !font.empty() &&
        plat::RegisterIncbin("incbin/f1.ttf", reinterpret_cast<const std::uint8_t*>(font.data()), font.size());
    if (registered) qv::GameFont = plat::gfx::LoadImageFont("incbin::incbin/f1.ttf", 12, plat::gfx::SMOOTHFONT);
}

ModalDisplay::~ModalDisplay() {
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();
    plat::gfx::SetRasterEnabled(true);
    qv::GFXpath.clear();
    qv::GameFont = nullptr;
}

bool ModalDisplay::ArtBuilt() const {
    return plat::fs::FileType(ART_DIR + probe_) == plat::fs::FILETYPE_FILE;
}

} // namespace qvtest
