// Packing a folder into an archive, as the build does for gfx.pak.
#include "resources/pakfile.h"
#include "tests/resources/pak_fixture.h"
#include "tests/support/temp_home.h"
#include "tools/pakwriter/pack_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qvtest;
using qv::pakwriter::PakVersion;

// Entries come back in the order the archive holds them, so a comparison with this list checks
// sorting as well as names and bytes.
std::vector<std::pair<std::string, std::string>> Contents(const std::string& pak) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto archive = qv::TPakFile::Create(pak);
    for (const auto& item : archive->Items) out.emplace_back(item->Name, S(*item->Data));
    return out;
}

TEST(PackFolder, EveryFileByRelativePathSortedByName) {
    TempDir src, out;
    WriteFile(src / "b.png", "B");
    WriteFile(src / "a/z.png", "AZ");
    WriteFile(src / "A.txt", "upper");
    // The link points back at the packed folder itself. Following it would add names such as
    // a/loop/b.png, so the exact list below also shows that the walk does not enter it.
    std::filesystem::create_directory_symlink(src.Path(), src / "a/loop");
    for (auto v : {PakVersion::V1, PakVersion::V1_1}) {
        qv::pakwriter::PackFolder(out / "gfx.pak", src.Path(), v);
        // Names sort by byte value: 'A' is 65, 'a' 97 and 'b' 98. The files were written in
        // another order.
        const std::vector<std::pair<std::string, std::string>> want = {
            {"A.txt", "upper"}, {"a/z.png", "AZ"}, {"b.png", "B"}};
        EXPECT_EQ(Contents(out / "gfx.pak"), want);
    }
    EXPECT_EQ(std::filesystem::directory_iterator(out.Path())->path().filename(), "gfx.pak"); // no temp left
}

TEST(PackFolder, TheArchiveInsideItsOwnFolderIsLeftOut) {
    TempDir src;
    WriteFile(src / "x.png", "x");
    qv::pakwriter::PackFolder(src / "gfx.pak", src.Path(), PakVersion::V1_1);
    // The second run is the one that matters, for only then does gfx.pak lie in the folder when
    // the packing starts.
    qv::pakwriter::PackFolder(src / "gfx.pak", src.Path(), PakVersion::V1_1);
    const std::vector<std::pair<std::string, std::string>> want = {{"x.png", "x"}};
    EXPECT_EQ(Contents(src / "gfx.pak"), want);
}

TEST(PackFolder, AFailureKeepsTheOldArchiveAndNamesTheFile) {
    TempDir src, out;
    WriteFile(out / "gfx.pak", "old archive");
    // 200 + 1 + 100 + 4 makes 305 bytes, over the limit of 256. The slash is needed because common
    // file systems refuse a single name over 255 bytes.
    const std::string deep = std::string(200, 'd') + "/" + std::string(100, 'f') + ".png";
    WriteFile(src / deep, "too long a name");
    try {
        qv::pakwriter::PackFolder(out / "gfx.pak", src.Path(), PakVersion::V1_1);
        FAIL() << "a name over 256 bytes was packed";
    } catch (const qv::pakwriter::PakWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(src.Path() + ": " + deep + ": name longer than 256 bytes"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadFileText(out / "gfx.pak"), "old archive");
    // A missing source folder has to fail without leaving anything under the archive's name.
    EXPECT_THROW(qv::pakwriter::PackFolder(out / "new.pak", src / "missing", PakVersion::V1_1),
                 qv::pakwriter::PakWriteError);
    EXPECT_FALSE(std::filesystem::exists(out / "new.pak"));
}

} // namespace
