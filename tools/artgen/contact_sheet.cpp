// qv_artgen --contact-sheet ITEM_SHEET ICONS_PNG OUT_PNG: a contact sheet of the item icons,
// for a person to look over: every icon number that the item sheet uses, drawn twice its size, with the
// names of the items that use it written under it, so that an icon that does not show its
// items is seen at a glance.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/draw.h"
#include "tools/artgen/icons.h"
#include "tools/artgen/text.h"

namespace qv::art {

namespace {

constexpr int kIcon = 42;                         // the cells of the icon sheet, left to right, then top to bottom
constexpr int kZoom = 2, kBoxW = 204, kNames = 6; // a box of the contact sheet, names under the icon
constexpr int kLine = 9, kBoxH = kIcon * kZoom + 8 + kNames * kLine + 6;
constexpr int kPerRow = 8;

// A line of the sheet split at its commas, every double quote dropped, as the game reads it.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '"') continue;
        if (c == ',')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// Icon number -> "CATEGORY: name" of every item using it, in sheet order.
bool ReadSheet(const char* path, std::map<int, std::vector<std::string>>& uses) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const auto f = Split(line);
        if (f.size() < 6 || f[0].empty()) continue;
        int icon = -1;
        std::istringstream(f[5]) >> icon;
        const std::string category = f[0].rfind("IC_", 0) == 0 ? f[0].substr(3) : f[0];
        uses[icon].push_back(category + ": " + f[1]);
    }
    return true;
}

// The text cut to the width of a box, with a mark where it was cut.
std::string Fit(std::string s) {
    while (TextWidth(s) > kBoxW - 8 && s.size() > 2) s = s.substr(0, s.size() - 2) + "~";
    return s;
}

} // namespace

int ContactSheet(const char* item_sheet, const char* icons_png, const char* out_png) {
    std::map<int, std::vector<std::string>> uses;
    if (!ReadSheet(item_sheet, uses)) {
        std::fprintf(stderr, "qv_artgen: %s: cannot be read\n", item_sheet);
        return 1;
    }
    const plat::PixmapPtr icons = plat::LoadPixmap(icons_png);
    if (!icons) {
        std::fprintf(stderr, "qv_artgen: %s: cannot be read\n", icons_png);
        return 1;
    }
    const int boxes = static_cast<int>(uses.size());
    const int rows = (boxes + kPerRow - 1) / kPerRow;
    Canvas sheet(kPerRow * kBoxW, rows * kBoxH);
    sheet.Clear(Col(36, 34, 36));
    int n = 0;
    for (const auto& [icon, names] : uses) {
        const int bx = (n % kPerRow) * kBoxW, by = (n / kPerRow) * kBoxH;
        ++n;
        FillRect(sheet, bx + 2, by + 2, kBoxW - 4, kBoxH - 4, Col(52, 50, 50));
        std::string label = "#";
        label += std::to_string(icon);
        DrawText(sheet, bx + 6, by + 6, label, Col(250, 222, 130));
        const int cols = std::max(1, icons->width / kIcon);
        const int ix = icon % cols * kIcon, iy = icon / cols * kIcon;
        const bool inside = icon >= 0 && ix + kIcon <= icons->width && iy + kIcon <= icons->height;
        for (int y = 0; y < kIcon * kZoom && inside; ++y)
            for (int x = 0; x < kIcon * kZoom; ++x) {
                const std::uint32_t p = plat::ReadPixel(*icons, ix + x / kZoom, iy + y / kZoom);
                const float a = static_cast<float>(p >> 24) / 255.0f;
                sheet.Blend(bx + (kBoxW - kIcon * kZoom) / 2 + x, by + 4 + y,
                            Col((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, a));
            }
        for (int i = 0; i < static_cast<int>(names.size()) && i < kNames; ++i) {
            std::string text = names[static_cast<std::size_t>(i)];
            if (i == kNames - 1 && static_cast<int>(names.size()) > kNames)
                text = "AND " + std::to_string(names.size() - kNames + 1) + " MORE";
            DrawText(sheet, bx + 6, by + kIcon * kZoom + 10 + i * kLine, Fit(text), Col(236, 228, 208));
        }
    }
    plat::PixmapPtr pm = plat::CreatePixmap(sheet.W(), sheet.H());
    sheet.WriteTo(*pm, 0, 0);
    if (!plat::SavePixmapPNG(*pm, out_png, 6)) {
        std::fprintf(stderr, "qv_artgen: %s: cannot be written\n", out_png);
        return 1;
    }
    return 0;
}

} // namespace qv::art
