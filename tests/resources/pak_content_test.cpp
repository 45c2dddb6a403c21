// The archive the build makes, and fonts through an entry: skipped while what they need
// is not there yet.
#include "platform/gfx.h"
#include "resources/pak_stream_factory.h"
#include "resources/pakfile.h"
#include "tests/support/content_skip.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks that the built gfx.pak holds the pictures the art manifest lists, and that a font can be
// made from an archive entry's bytes. The fixture opens the archive and registers it as a stream
// source, so that the picture loader reaches its entries by "pak::" names. The font test needs no
// archive: it fills an entry by hand from an installed font.
const std::string kGfxPak = QV_GAME_DIR "/gfx.pak";
const std::string kManifest = QV_SOURCE_DIR "/content/art/manifest";

// Serves the built gfx.pak alone under "pak::" for one test.
class BuiltArchive : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(kGfxPak)) << kGfxPak << " is not built yet";
        // The manager starts on an empty directory, so the archive loaded next is the only one
        // that can answer a lookup.
        auto man = qv::TPakFileManager::Create(empty_.Path(), ".pak");
        man->LoadPakFile(kGfxPak);
        factory_ = qv::RegisterPakFileStream(man, "pak");
    }
    void TearDown() override {
        // TearDown runs even when SetUp skipped, and then no factory was registered.
        if (factory_) plat::UnregisterStreamFactory(factory_);
    }
    qvtest::TempDir empty_;
    std::shared_ptr<qv::TPakFileStreamFactory> factory_;
};

TEST_F(BuiltArchive, TilesetIsAStripOf148Cells) {
    const auto img = plat::gfx::LoadAnimImage("pak::iso_tileset_base.png", 52, 26, 0, 148);
    ASSERT_NE(img, nullptr);
    // Width and height are those of one cell, not of the whole sheet.
    EXPECT_EQ(img->width, 52);
    EXPECT_EQ(img->height, 26);
    EXPECT_EQ(img->frames, 148);
}

TEST_F(BuiltArchive, EveryManifestPictureIsPackedWithItsCells) {
    std::ifstream in(kManifest);
    QV_SKIP_WITHOUT_CONTENT(in) << kManifest << " is not written yet";
    std::string line;
    int lineno = 0, checked = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so that a failure names the manifest's real line.
        ++lineno;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string name;
        int cw = 0, ch = 0, count = 0;
        if (!(fields >> name)) continue; // blank or comment
        // A malformed line ends the test, while a missing or wrongly sized picture below is
        // reported and the loop goes on.
        ASSERT_TRUE(fields >> cw >> ch >> count) << kManifest << ":" << lineno << ": " << line;
        EXPECT_NE(factory_->PakMan->GetItem(name), nullptr) << kManifest << ":" << lineno << ": " << name;
        EXPECT_NE(plat::gfx::LoadAnimImage("pak::" + name, cw, ch, 0, count), nullptr)
            << kManifest << ":" << lineno << ": " << name << " should hold " << count << " cells of " << cw << " x "
            << ch;
        ++checked;
    }
    // A manifest with no entries would otherwise pass without checking anything.
    EXPECT_GT(checked, 0);
}

TEST(PakItemFont, MadeFromTheEntrysTrueTypeBytes) {
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::ifstream in(ttf, std::ios::binary);
    QV_SKIP_WITHOUT_CONTENT(in) << ttf << " is not installed";
    qv::TPakItem item;
    item.Name = "f1.ttf";
    // Stream buffer iterators take every byte as it is; formatted reading would drop those that
    // look like white space.
    item.Data =
        std::make_shared<const plat::Bytes>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto font = item.GetImageFont(16, plat::gfx::SMOOTHFONT);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(plat::gfx::FontHeight(font), 0);
    EXPECT_GT(plat::gfx::GlyphAdvance(font, 'W'), 0);
    // Size 0 gives no font, even from bytes that have just made one.
    EXPECT_EQ(item.GetImageFont(0, 0), nullptr);
}

} // namespace
