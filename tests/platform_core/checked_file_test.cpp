// The layer's checked reading of files from the game's own folders, its whole-or-nothing
// write, and the test of names that come from files.
#include "platform/fs.h"
#include "platform/stream.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using plat::FileCheck;

TEST(CheckedFile, ReadsARegularFileUpToItsBoundAndNothingElse) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "five", "12345");
    FileCheck why = FileCheck::Unreadable;
    const auto bytes = plat::LoadCheckedFile(dir / "five", 5, &why);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "12345");
    EXPECT_EQ(why, FileCheck::Ok);
    // One byte above the bound is refused; an empty file is a file.
    EXPECT_FALSE(plat::LoadCheckedFile(dir / "five", 4, &why));
    EXPECT_EQ(why, FileCheck::TooLarge);
    qvtest::WriteFile(dir / "empty", "");
    EXPECT_TRUE(plat::LoadCheckedFile(dir / "empty", 0));
    EXPECT_FALSE(plat::LoadCheckedFile(dir / "none", 100, &why));
    EXPECT_EQ(why, FileCheck::Missing);
    EXPECT_FALSE(plat::LoadCheckedFile(dir / "five/under", 100, &why));
    EXPECT_EQ(why, FileCheck::Missing);

    const struct {
        qvtest::Hostile kind;
        FileCheck refused;
    } cases[] = {
        {qvtest::Hostile::LinkToDevZero, FileCheck::NotAFile},
        {qvtest::Hostile::LinkToPasswd, FileCheck::NotAFile},
        {qvtest::Hostile::Folder, FileCheck::NotAFile},
        {qvtest::Hostile::SparseGigabyte, FileCheck::TooLarge},
    };
    for (const auto& c : cases) {
        qvtest::Put_Hostile(dir / "x", c.kind);
        why = FileCheck::Ok;
        EXPECT_FALSE(plat::LoadCheckedFile(dir / "x", 1 << 20, &why)) << static_cast<int>(c.kind);
        EXPECT_EQ(why, c.refused) << static_cast<int>(c.kind);
        EXPECT_FALSE(plat::OpenCheckedFile(dir / "x", 1 << 20)) << static_cast<int>(c.kind);
    }
    // A device named directly and a named pipe, which would block a plain open for ever.
    EXPECT_FALSE(plat::LoadCheckedFile("/dev/zero", 1 << 20, &why));
    EXPECT_EQ(why, FileCheck::NotAFile);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(plat::LoadCheckedFile(dir / "pipe", 1 << 20, &why));
    EXPECT_EQ(why, FileCheck::NotAFile);
}

TEST(CheckedFile, TheObserverSeesEveryPathOpenedForReading) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "a", "x");
    std::vector<std::string> seen;
    plat::SetFileOpenObserver([&](const std::string& path) { seen.push_back(path); });
    plat::LoadCheckedFile(dir / "a", 10);
    plat::LoadBytes(dir / "b");
    plat::OpenFile(dir / "c", false, true); // a write is no read
    plat::SetFileOpenObserver(nullptr);
    plat::LoadBytes(dir / "a");
    EXPECT_EQ(seen, (std::vector<std::string>{dir / "a", dir / "b"}));
}

TEST(CheckedFile, AWriteReplacesTheFileWholeOrLeavesItAsItWas) {
    qvtest::TempDir dir;
    const plat::Bytes bytes = {'n', 'e', 'w'};
    qvtest::WriteFile(dir / "cfg", "old contents");
    EXPECT_TRUE(plat::WriteFileReplacing(dir / "cfg", bytes));
    EXPECT_EQ(qvtest::ReadFileText(dir / "cfg"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "cfg.new"));

    // A link in its place is replaced, not written through; a leftover beside it goes.
    qvtest::WriteFile(dir / "target", "untouched");
    ASSERT_EQ(symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    qvtest::WriteFile(dir / "link.new", "left by a killed run");
    EXPECT_TRUE(plat::WriteFileReplacing(dir / "link", bytes));
    EXPECT_FALSE(plat::fs::IsLink(dir / "link"));
    EXPECT_EQ(qvtest::ReadFileText(dir / "link"), "new");
    EXPECT_EQ(qvtest::ReadFileText(dir / "target"), "untouched");

    // A link to a device cannot be flushed to a disk: the file replaces the link.
    ASSERT_EQ(symlink("/dev/null", (dir / "null").c_str()), 0);
    EXPECT_TRUE(plat::WriteFileReplacing(dir / "null", bytes));
    EXPECT_EQ(qvtest::ReadFileText(dir / "null"), "new");

    // A folder in the way: refused, the folder kept, nothing left beside it.
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(plat::WriteFileReplacing(dir / "folder", bytes));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_FALSE(std::filesystem::exists(dir / "folder.new"));
    EXPECT_FALSE(plat::WriteFileReplacing(dir / "no/such/folder", bytes));
}

TEST(CheckedFile, APlainFileNameNamesAFileOfItsFolderOnly) {
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"town.ogg", true},
        {"ATMOS_Night.wav", true},
        {"a.b.c", true},
        {"", false},
        {"../../../../etc/passwd", false},
        {"/dev/zero", false},
        {"sub/file.wav", false},
        {"..", false},
        {"a..b", false},
        {"back\\slash.wav", false},
        {std::string("nul\0.wav", 8), false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::fs::PlainFileName(c.name), c.plain) << c.name;
}

} // namespace
