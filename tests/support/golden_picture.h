// Golden pictures: a frame drawn headless, compared with a picture stored under
// tests/golden/. The frame is always written to <build>/golden/<name>.png for anyone to
// look at; with QV_REWRITE_GOLDEN=1 in the environment the stored picture is replaced by
// it, for when a change of the picture is meant (tests/golden/README.md).
#pragma once

#include "platform/pixmap.h"

#include <gtest/gtest.h>

#include <string>

namespace qvtest {

// The environment switch that rewrites the stored pictures.
inline constexpr const char* REWRITE_GOLDEN_SWITCH = "QV_REWRITE_GOLDEN";

// The whole 800 x 600 back buffer as drawn so far (null without a display).
plat::PixmapPtr GrabFrame();

// Where the pictures of a comparison lie, and whether the stored one is to be rewritten.
struct GoldenPlace {
    std::string stored_dir;  // the stored pictures
    std::string grabbed_dir; // the grabbed frames (and the pictures of their differences)
    bool rewrite = false;
};
// tests/golden/ of the source tree, golden/ of the build folder, and the switch as the
// environment has it.
GoldenPlace DefaultGoldenPlace();

// Compares a frame with the stored picture <stored_dir>/<name>.png, pixel for pixel and
// exactly: the software rasteriser gives the same pixels for the same draws on every run,
// so any difference is a change of the drawing. Only red, green and blue are compared (the
// screen has no transparency). On a difference the message gives the count and the first
// pixel, and <grabbed_dir>/<name>.diff.png marks every differing pixel in red.
::testing::AssertionResult MatchesGolden(const std::string& name, const plat::Pixmap& frame,
                                         const GoldenPlace& place = DefaultGoldenPlace());
// The same for the frame on the display now.
::testing::AssertionResult FrameMatchesGolden(const std::string& name);

} // namespace qvtest
