// Helpers shared by the drawing layer's tests: pictures made in code, and a small headless
// display that every pixel test draws on and reads back.
#pragma once

#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace gfxtest {

constexpr std::uint32_t kBlack = 0xFF000000u;

inline plat::PixmapPtr Solid(int w, int h, std::uint32_t argb, bool has_alpha = true) {
    auto pm = plat::CreatePixmap(w, h);
    for (auto& p : pm->pixels) p = argb;
    pm->has_alpha = has_alpha;
    return pm;
}

// Writes a pixmap as a PNG file in a scratch folder and gives its path.
inline std::string SavePng(const qvtest::TempDir& dir, const std::string& name, const plat::Pixmap& pm) {
    const std::string path = dir / name;
    EXPECT_TRUE(plat::SavePixmapPNG(pm, path));
    return path;
}

inline int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
inline int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

// Channels compared with a tolerance: back ends round blends differently by a step or two.
inline ::testing::AssertionResult Near(std::uint32_t got, int r, int g, int b, int tol = 2) {
    if (std::abs(Red(got) - r) <= tol && std::abs(Green(got) - g) <= tol && std::abs(Blue(got) - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << Red(got) << ", " << Green(got) << ", " << Blue(got)
                                         << "), wanted (" << r << ", " << g << ", " << b << ")";
}

// A 64 x 48 window, unpaced, cleared, in the resting drawing state.
class Screen : public ::testing::Test {
protected:
    static constexpr int W = 64, H = 48;
    void SetUp() override {
        ASSERT_TRUE(plat::gfx::OpenDisplay(W, H, 0, 0));
        plat::gfx::SetRasterEnabled(true);
        plat::gfx::ResetDrawState();
        plat::gfx::Cls();
    }
    void TearDown() override {
        plat::gfx::ResetDrawState();
        plat::gfx::CloseDisplay();
    }
    static std::uint32_t Pixel(int x, int y) {
        auto pm = plat::gfx::GrabPixmap(x, y, 1, 1);
        return pm ? pm->At(0, 0) : 0u;
    }
    // Every pixel of the back buffer.
    static plat::PixmapPtr Frame() { return plat::gfx::GrabPixmap(0, 0, W, H); }
    // The points of a frame that are not black.
    static std::vector<std::pair<int, int>> Lit(const plat::Pixmap& pm) {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < pm.height; ++y)
            for (int x = 0; x < pm.width; ++x)
                if ((pm.At(x, y) & 0xFFFFFF) != 0) out.emplace_back(x, y);
        return out;
    }
    qvtest::TempDir dir;
};

} // namespace gfxtest
