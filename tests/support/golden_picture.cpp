/*
 * Compares a drawn frame with a stored PNG and leaves pictures behind that explain a mismatch.
 * MatchesGolden saves the frame first, then either overwrites the stored picture with it or loads
 * the stored one and counts the pixels that differ. The sizes are compared before any pixel,
 * because the loops run over the frame's size and use the same coordinates in both pictures. When
 * pixels differ, Save_Diff paints where, and the message names the first of them.
 */
#include "tests/support/golden_picture.h"

#include "platform/fs.h"
#include "platform/gfx.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace qvtest {

namespace {

// Drops the top byte, the alpha, before a colour is compared or printed.
constexpr std::uint32_t RGB_MASK = 0x00FFFFFFu;

// Pads to six digits, so 0x80000A0F prints as #000A0F.
std::string Hex(std::uint32_t argb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(argb & RGB_MASK));
    return buf;
}

std::string Remake_Hint(const std::string& grabbed, const std::string& stored) {
    return std::string("if the new picture is meant, run the test again with ") + REWRITE_GOLDEN_SWITCH +
           "=1 in the environment to store " + grabbed + " as " + stored;
}

// The picture as PNG, as the screen shows it: opaque.
bool Save(const plat::Pixmap& frame, const std::string& path) {
    // A picture name with a slash in it gets its subfolder made here too; a bare file name needs
    // no folder.
    const std::string::size_type slash = path.rfind('/');
    if (slash != std::string::npos) plat::fs::CreateDir(path.substr(0, slash), true);
    // The alpha is changed on a copy, so the caller's frame stays as it was drawn.
    plat::Pixmap opaque = frame;
    opaque.has_alpha = false;
    for (auto& p : opaque.pixels) p |= 0xFF000000u;
    return plat::SavePixmapPNG(opaque, path, 9);
}

// The frame dimmed to a third, every differing pixel pure red.
void Save_Diff(const plat::Pixmap& want, const plat::Pixmap& got, const std::string& path) {
    // Both pictures must have the same size, as `want` is read at the coordinates of `got`;
    // MatchesGolden has checked this before the call.
    plat::Pixmap diff = got;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const std::uint32_t g = got.At(x, y);
            if ((g & RGB_MASK) != (want.At(x, y) & RGB_MASK)) {
                diff.At(x, y) = 0xFFFF0000u;
            } else {
                // A third of 255 is 85, so no dimmed pixel can be mistaken for pure red: 255, 90,
                // 30 becomes 85, 30, 10.
                const std::uint32_t r = ((g >> 16) & 0xFF) / 3, gr = ((g >> 8) & 0xFF) / 3, b = (g & 0xFF) / 3;
                diff.At(x, y) = 0xFF000000u | r << 16 | gr << 8 | b;
            }
        }
    Save(diff, path);
}

} // namespace

GoldenPlace DefaultGoldenPlace() {
    // Only the exact value 1 turns rewriting on; "0" or "true" leaves the stored pictures alone.
    const char* v = std::getenv(REWRITE_GOLDEN_SWITCH);
    return {std::string(QV_SOURCE_DIR) + "/tests/golden", std::string(QV_BINARY_DIR) + "/golden",
            v != nullptr && std::string_view(v) == "1"};
}

plat::PixmapPtr GrabFrame() {
    return plat::gfx::GrabPixmap(0, 0, 800, 600);
}

::testing::AssertionResult MatchesGolden(const std::string& name, const plat::Pixmap& frame, const GoldenPlace& place) {
    const std::string grabbed = place.grabbed_dir + "/" + name + ".png";
    const std::string diff_path = place.grabbed_dir + "/" + name + ".diff.png";
    // A picture of differences is only ever that of the last run.
    if (plat::fs::FileType(diff_path) == plat::fs::FILETYPE_FILE) plat::fs::DeleteFile(diff_path);
    // Saved before the stored picture is looked for, because the failure messages below send the
    // reader to this file.
    if (!Save(frame, grabbed)) return ::testing::AssertionFailure() << "cannot write the grabbed frame " << grabbed;
    const std::string stored = place.stored_dir + "/" + name + ".png";
    // A rewrite succeeds without comparing anything, so a pass with the switch on says nothing
    // about whether the drawing changed.
    if (place.rewrite) {
        if (!Save(frame, stored)) return ::testing::AssertionFailure() << "cannot write the stored picture " << stored;
        std::printf("golden picture %s rewritten from this run\n", stored.c_str());
        return ::testing::AssertionSuccess();
    }
    if (plat::fs::FileType(stored) != plat::fs::FILETYPE_FILE)
        return ::testing::AssertionFailure() << "no stored picture " << stored << " for this frame; make it by running "
                                             << "the test with " << REWRITE_GOLDEN_SWITCH
                                             << "=1 in the environment (the frame is in " << grabbed << ")";
    const plat::PixmapPtr want = plat::LoadPixmap(stored);
    if (!want) return ::testing::AssertionFailure() << "the stored picture " << stored << " cannot be read";
    if (want->width != frame.width || want->height != frame.height)
        return ::testing::AssertionFailure()
               << "the stored picture is " << want->width << " x " << want->height << ", the frame " << frame.width
               << " x " << frame.height << "; " << Remake_Hint(grabbed, stored);
    long long differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if ((frame.At(x, y) & RGB_MASK) != (want->At(x, y) & RGB_MASK)) {
                // The count is still 0 only at the first mismatch, so the pixel kept is the
                // leftmost one of the topmost differing row.
                if (differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
            }
    if (differing == 0) return ::testing::AssertionSuccess();
    Save_Diff(*want, frame, diff_path);
    std::ostringstream why;
    why << differing << " pixels differ from " << stored << "; the first at (" << first_x << ", " << first_y
        << "): stored " << Hex(want->At(first_x, first_y)) << ", drawn " << Hex(frame.At(first_x, first_y))
        << "; the frame is in " << grabbed << ", the differences in red in " << diff_path << "; "
        << Remake_Hint(grabbed, stored);
    return ::testing::AssertionFailure() << why.str();
}

::testing::AssertionResult FrameMatchesGolden(const std::string& name) {
    // A missing frame becomes a failed assertion here, before it is dereferenced for the
    // comparison.
    const plat::PixmapPtr frame = GrabFrame();
    if (!frame) return ::testing::AssertionFailure() << "no frame to grab: the display is not open";
    return MatchesGolden(name, *frame);
}

} // namespace qvtest
