#include "tools/mapc/markers.h"

#include <cstdlib>
#include <filesystem>

#include "persistence/formats/tile_codes.h"
#include "platform/pixmap.h"

namespace qv::mapc {

namespace {

constexpr int CELL_W = 52;
constexpr int CELL_H = 26;

// Digits 0 to 9 in a 3 x 5 pixel font, a row a number of three bits (left bit first).
constexpr int DIGITS[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// A translucent diamond with a solid rim and the value's number in its middle, drawn 2 x.
void DrawMarker(plat::Pixmap& pm, int cell, int value, std::uint32_t rgb) {
    const int x0 = cell * CELL_W;
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x) {
            const double d =
                std::abs(x + 0.5 - CELL_W / 2.0) / (CELL_W / 2.0) + std::abs(y + 0.5 - CELL_H / 2.0) / (CELL_H / 2.0);
            if (d > 1.0) continue;
            const int alpha = d > 0.88 ? 230 : 110;
            plat::WritePixel(pm, x0 + x, y, (static_cast<std::uint32_t>(alpha) << 24) | rgb);
        }
    const std::string text = std::to_string(value);
    const int w = static_cast<int>(text.size()) * 8 - 2;
    int left = x0 + (CELL_W - w) / 2;
    const int top = (CELL_H - 10) / 2;
    for (const char ch : text) {
        const int* rows = DIGITS[ch - '0'];
        for (int ry = 0; ry < 5; ++ry)
            for (int rx = 0; rx < 3; ++rx) {
                if (!(rows[ry] & (4 >> rx))) continue;
                for (int k = 0; k < 4; ++k)
                    plat::WritePixel(pm, left + rx * 2 + k % 2, top + ry * 2 + k / 2, Argb(255, 255, 255, 255));
            }
        left += 8;
    }
}

std::uint32_t BarrierTint(int v) {
    switch (v) {
    case 1:
        return 0xc03030; // wall or closed door
    case 2:
    case 3:
        return 0x909090; // marks kept from the map file
    case 4:
        return 0x3070d0; // the player's cell
    case 5:
        return 0xd08020; // low barrier
    default:
        return 0x30a040; // the player passes
    }
}

std::uint32_t CodeTint(int v) {
    if (v >= TCODE_SOUND && v <= TCODE_SOUND_LAST) return 0x2090b0; // sound emitters
    if (v == TCODE_LIGHT) return 0xe0c020;
    if (v == TCODE_PORTAL) return 0x9040c0;
    if (v == TCODE_DOOR) return 0x8a5a2a;
    if (v == TCODE_NEAR_TRIGGER || v == TCODE_FLOOR_TRIGGER || v == TCODE_FIRE_TRIGGER) return 0xc03030;
    if (Known_Tile_Code(v)) return 0x30a040;
    return 0x505050; // a code the game does not know: the compiler refuses it
}

bool Write(const std::string& path, int cells, std::uint32_t (*tint)(int), tools::Errors& errors) {
    const plat::PixmapPtr pm = plat::CreatePixmap(cells * CELL_W, CELL_H);
    for (int v = 1; v < cells; ++v) DrawMarker(*pm, v, v, tint(v)); // value 0 is an empty cell
    if (plat::SavePixmapPNG(*pm, path, 6)) return true;
    errors.Add(path + ": cannot be written");
    return false;
}

} // namespace

bool WriteMarkerPictures(const std::string& folder, tools::Errors& errors) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const bool a = Write(folder + "/barriers.png", 7, BarrierTint, errors);
    const bool b = Write(folder + "/tile_codes.png", 40, CodeTint, errors);
    return a && b;
}

} // namespace qv::mapc
