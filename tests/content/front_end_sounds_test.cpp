// The front end's sounds and tracks as the manifest makes them: the title music plays once
// (the intro starts it and lets it end), the editor's theme and the night ambience of the
// main menu loop, and the intro's and the awakening's one-shots do not.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/sfxgen/manifest.h"

namespace {

using namespace qv::sfxgen;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(FrontEndSounds, TheTitleMusicPlaysOnceAndTheMenuLoopsLoop) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/content/sound/manifest");
    std::stringstream text;
    text << in.rdbuf();
    const Manifest m = ParseManifest(text.str(), "manifest");
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    const struct {
        const char* path;
        bool loops;
    } cases[] = {
        {"music/title.ogg", false},      {"music/forge_thy_destiny.ogg", true}, {"sound/atmos_night.wav", true},
        {"sound/Woosh.wav", false},      {"sound/SFX_Chimes.wav", false},       {"sound/MouseClick.wav", false},
        {"sound/Step_Hard1.wav", false}, {"sound/SFX_Notice.wav", false},
    };
    for (const auto& c : cases) {
        const Entry* found = nullptr;
        for (const Entry& e : m.entries)
            if (Lower(e.path) == Lower(c.path)) found = &e;
        ASSERT_TRUE(found) << c.path;
        EXPECT_EQ(found->options.loop == LoopMode::Loop, c.loops) << c.path;
    }
}

} // namespace
