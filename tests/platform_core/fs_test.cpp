/*
 * Runs the plat::fs operations on real files and checks both what they return and what is on the
 * disk afterwards. Where files are needed, a test builds them in a temporary folder through
 * qvtest::WriteFile and reads them back with qvtest::ReadFileText. The checks dwell on what must
 * not happen: following a symbolic link out of the tree, losing the source of a copy, or reporting
 * success for a path of the wrong type. The current folder and HOME belong to the whole process,
 * so the tests that change them set them back before they end.
 */
#include "platform/fs.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace fs = plat::fs;

namespace {

TEST(Fs, TypesSizesAndListing) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "b.txt", "12345");
    // Writing a/inner creates the folder a as well, which serves as the folder in the checks
    // below.
    qvtest::WriteFile(dir / "a/inner", "");
    EXPECT_EQ(fs::FileType(dir / "b.txt"), fs::FILETYPE_FILE);
    EXPECT_EQ(fs::FileType(dir / "a"), fs::FILETYPE_DIR);
    EXPECT_EQ(fs::FileType(dir / "none"), fs::FILETYPE_NONE);
    EXPECT_EQ(fs::FileSize(dir / "b.txt"), 5);
    // A folder gives -1, which cannot be mistaken for the length of an empty file.
    EXPECT_EQ(fs::FileSize(dir / "a"), -1);
    // The list holds bare names of one level in sorted order: b.txt was made first but comes
    // second, and a/inner is absent.
    EXPECT_EQ(fs::ReadDir(dir.Path()), (std::vector<std::string>{"a", "b.txt"}));
    EXPECT_FALSE(fs::ReadDir(dir / "none"));
    EXPECT_FALSE(fs::ReadDir(dir / "b.txt"));
}

TEST(Fs, CreateDirSucceedsWhenAFolderIsThereAfterwards) {
    qvtest::TempDir dir;
    EXPECT_TRUE(fs::CreateDir(dir / "one"));
    EXPECT_TRUE(fs::CreateDir(dir / "one")) << "an existing folder counts";
    EXPECT_FALSE(fs::CreateDir(dir / "x/y")) << "one level without recurse";
    // With recurse, x, y and z are all made in one call, and the slash at the end does no harm.
    EXPECT_TRUE(fs::CreateDir(dir / "x/y/z/", true));
    EXPECT_EQ(fs::FileType(dir / "x/y/z"), fs::FILETYPE_DIR);
    qvtest::WriteFile(dir / "file", "");
    // Something already standing at the path is not enough: it has to be a folder.
    EXPECT_FALSE(fs::CreateDir(dir / "file"));
}

TEST(Fs, DeleteDirRemovesLinksNotWhatTheyPointAt) {
    qvtest::TempDir outside;
    qvtest::WriteFile(outside / "keep/precious.txt", "mine");
    qvtest::WriteFile(outside / "lone.txt", "also mine");
    qvtest::TempDir dir;
    const std::string victim = dir / "cache";
    // The links sit at two depths, one to a folder and one to a file, so both the top level and
    // the recursion have to handle them.
    qvtest::WriteFile(victim + "/sub/deep/f.bin", "x");
    ASSERT_EQ(symlink((outside / "keep").c_str(), (victim + "/sub/link_dir").c_str()), 0);
    ASSERT_EQ(symlink((outside / "lone.txt").c_str(), (victim + "/link_file").c_str()), 0);

    // Each link must be unlinked itself. A walk that entered link_dir as a folder would delete
    // precious.txt outside the tree.
    EXPECT_TRUE(fs::DeleteDir(victim, true));
    EXPECT_EQ(fs::FileType(victim), fs::FILETYPE_NONE);
    EXPECT_EQ(qvtest::ReadFileText(outside / "keep/precious.txt"), "mine");
    EXPECT_EQ(qvtest::ReadFileText(outside / "lone.txt"), "also mine");

    // The path itself a link to a folder: refused, and the folder untouched.
    ASSERT_EQ(symlink((outside / "keep").c_str(), (dir / "alias").c_str()), 0);
    EXPECT_FALSE(fs::DeleteDir(dir / "alias", true));
    EXPECT_EQ(qvtest::ReadFileText(outside / "keep/precious.txt"), "mine");
}

TEST(Fs, DeleteDirFailsOnMissingOrNonEmptyWithoutRecurse) {
    qvtest::TempDir dir;
    EXPECT_FALSE(fs::DeleteDir(dir / "missing", true));
    EXPECT_FALSE(fs::DeleteDir(dir / "missing", false));
    qvtest::WriteFile(dir / "full/f", "x");
    // Without recurse a folder that holds anything is refused, and the next check shows that its
    // contents survive the refusal.
    EXPECT_FALSE(fs::DeleteDir(dir / "full", false));
    EXPECT_EQ(fs::FileType(dir / "full/f"), fs::FILETYPE_FILE);
    ASSERT_TRUE(fs::CreateDir(dir / "empty"));
    EXPECT_TRUE(fs::DeleteDir(dir / "empty", false));
}

TEST(Fs, CopyDirMergesReplacingSameNamesKeepingOthers) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "src/char", "new char");
    qvtest::WriteFile(dir / "src/maps/town.map", "new map");
    // The old text is 24 characters and the new one 8, so a copy that overwrote without truncating
    // would leave a tail and fail the check.
    qvtest::WriteFile(dir / "dst/char", "old char that was longer");
    qvtest::WriteFile(dir / "dst/maps/cave.map", "kept map");
    qvtest::WriteFile(dir / "dst/savename", "kept");
    qvtest::WriteFile(dir / "elsewhere.txt", "outside");
    ASSERT_EQ(symlink((dir / "elsewhere.txt").c_str(), (dir / "src/link").c_str()), 0);

    EXPECT_TRUE(fs::CopyDir(dir / "src", dir / "dst"));
    EXPECT_EQ(qvtest::ReadFileText(dir / "dst/char"), "new char");
    EXPECT_EQ(qvtest::ReadFileText(dir / "dst/maps/town.map"), "new map");
    EXPECT_EQ(qvtest::ReadFileText(dir / "dst/maps/cave.map"), "kept map");
    EXPECT_EQ(qvtest::ReadFileText(dir / "dst/savename"), "kept");
    EXPECT_TRUE(fs::IsLink(dir / "dst/link")) << "the link is copied as a link";

    // Neither fresh nor slot1 exists yet, so the copy has to make the missing parent too.
    EXPECT_TRUE(fs::CopyDir(dir / "src", dir / "fresh/slot1"));
    EXPECT_EQ(qvtest::ReadFileText(dir / "fresh/slot1/maps/town.map"), "new map");

    EXPECT_FALSE(fs::CopyDir(dir / "missing", dir / "out"));
    // The target lies inside the source, where a recursive copy would run into its own output.
    EXPECT_FALSE(fs::CopyDir(dir / "src", dir / "src/inner")) << "into itself";
}

TEST(Fs, CopyFileNeverDestroysItsSourceOrWritesThroughALink) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "a", "content");
    // Opening the target for writing would empty the source before it was read, so a copy onto
    // itself must fail with the content intact.
    EXPECT_FALSE(fs::CopyFile(dir / "a", dir / "a"));
    EXPECT_EQ(qvtest::ReadFileText(dir / "a"), "content");

    qvtest::WriteFile(dir / "target", "untouched");
    ASSERT_EQ(symlink((dir / "target").c_str(), (dir / "b").c_str()), 0);
    // The link at b is replaced by a regular file. Writing through it would have changed target,
    // which is read back below.
    EXPECT_TRUE(fs::CopyFile(dir / "a", dir / "b"));
    EXPECT_FALSE(fs::IsLink(dir / "b"));
    EXPECT_EQ(qvtest::ReadFileText(dir / "b"), "content");
    EXPECT_EQ(qvtest::ReadFileText(dir / "target"), "untouched");
    EXPECT_FALSE(fs::CopyFile(dir / "missing", dir / "c"));
    // A link as the source is neither followed nor copied.
    ASSERT_EQ(symlink("/etc/passwd", (dir / "e").c_str()), 0);
    EXPECT_FALSE(fs::CopyFile(dir / "e", dir / "f"));
    // This works as a test for absence because FILETYPE_NONE converts to false.
    EXPECT_FALSE(fs::FileType(dir / "f"));
}

TEST(Fs, DeleteFileRenameAndRealPath) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "f", "x");
    EXPECT_TRUE(fs::RenameFile(dir / "f", dir / "g"));
    EXPECT_TRUE(fs::SyncPath(dir / "g"));
    EXPECT_TRUE(fs::DeleteFile(dir / "g"));
    // The file went with the first call, so deleting a missing file reports failure.
    EXPECT_FALSE(fs::DeleteFile(dir / "g"));
    ASSERT_TRUE(fs::CreateDir(dir / "d"));
    EXPECT_FALSE(fs::DeleteFile(dir / "d"));

    // The single dot, the doubled slash, the pair c/.. and the slash at the end all drop out,
    // which leaves /a/b/d. The test makes none of these folders.
    EXPECT_EQ(fs::RealPath("/a/./b//c/../d/"), "/a/b/d");
    EXPECT_EQ(fs::RealPath("/"), "/");
    EXPECT_EQ(fs::RealPath("rel/x"), fs::CurrentDir() + "/rel/x");
}

TEST(Fs, ResolveCaseFindsEachNameWhateverItsCase) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "Sound/sfx_Negative.WAV", "wav");
    qvtest::WriteFile(dir / "music/Track.ogg", "ogg");

    EXPECT_EQ(fs::ResolveCase(dir / "Sound/SFX_negative.wav"), dir / "Sound/sfx_Negative.WAV");
    EXPECT_EQ(fs::ResolveCase(dir / "sound/sfx_negative.wav"), dir / "Sound/sfx_Negative.WAV");
    EXPECT_EQ(fs::ResolveCase(dir / "MUSIC/track.OGG"), dir / "music/Track.ogg");
    // When a part has no match the path comes back exactly as given: sound is not turned into
    // Sound, although that folder exists.
    EXPECT_EQ(fs::ResolveCase(dir / "sound/missing.wav"), dir / "sound/missing.wav");

    // Relative paths stay relative.
    const std::string cwd = fs::CurrentDir();
    // The change of folder affects the whole process. The check after it is an EXPECT, so even if
    // it fails the test goes on to change back.
    ASSERT_TRUE(fs::ChangeDir(dir.Path()));
    EXPECT_EQ(fs::ResolveCase("sound/SFX_NEGATIVE.wav"), "Sound/sfx_Negative.WAV");
    ASSERT_TRUE(fs::ChangeDir(cwd));
}

TEST(Fs, DocumentsFolderFromUserDirsOrDefault) {
    {
        qvtest::TempHome home;
        EXPECT_EQ(fs::DocumentsFolder(), home.Path() + "/Documents");
    }
    {
        qvtest::TempHome home;
        // The comment line and the desktop entry must be passed over, $HOME expanded, and the
        // slash after Dokumente dropped.
        qvtest::WriteFile(home.Path() + "/.config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                                   "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n");
        EXPECT_EQ(fs::DocumentsFolder(), home.Path() + "/Dokumente");
    }
    {
        qvtest::TempHome home;
        // An absolute path is taken as it stands and not put under the home folder.
        qvtest::WriteFile(home.Path() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
        EXPECT_EQ(fs::DocumentsFolder(), "/srv/docs");
    }
    {
        qvtest::TempHome home;
        const std::string saved = home.Path();
        unsetenv("HOME");
        EXPECT_EQ(fs::DocumentsFolder(), "");
        // HOME is set again before this block ends, so the process is not left without it.
        setenv("HOME", saved.c_str(), 1);
    }
}

TEST(Fs, ExecutableFolderHoldsThisProgram) {
    const std::string folder = fs::ExecutableFolder();
    // This has to stop the test on failure, since back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // The file name must match the name of the built test program; renaming that target means
    // changing it here.
    EXPECT_EQ(fs::FileType(folder + "/qv_platform_core_tests"), fs::FILETYPE_FILE);
}

} // namespace
