/*
 * Checks how the save folder tree is located, created, repaired at start and emptied.
 * Make_Save_Folder sets the global SavePath, on which SaveSlot and MapStateCache build their
 * paths, so the tests call it before using either and plant earlier files through Folder(). A
 * program end arrives as a thrown plat::ProgramEnd, which EndOf turns into a status and the error
 * text. The last tests plant leftovers beside the slots and check which save survives the next
 * start.
 */
#include "persistence/save_folder.h"
#include "persistence/slot_commit.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace qv;
namespace fs = plat::fs;

class SaveFolder : public ::testing::Test {
protected:
    // SavePath is global and outlives the fixture; clearing it keeps a later test from using this
    // one's folder.
    ~SaveFolder() override { SavePath.clear(); }

    // Spelled out here instead of calling Save_Folder_Path, so the tests do not check the function
    // against itself. The closing slash lets names be appended directly.
    std::string Folder() const { return home_.Documents() + "/Quarneth Vorn 1 Saved Games/"; }
    // The program end that `f` causes, with what it wrote to standard error.
    template <class F> std::pair<int, std::string> EndOf(F f) {
        ::testing::internal::CaptureStderr();
        // Differs from the 1 and -1 the tests expect, so an `f` that returns normally cannot pass
        // for a program end.
        int status = 12345;
        try {
            f();
        } catch (const plat::ProgramEnd& end) {
            status = end.status;
        }
        return {status, ::testing::internal::GetCapturedStderr()};
    }

    qvtest::TempHome home_;
};

// Backslashes become slashes and one slash is put before the folder name whatever the input ends
// with. That is why a share path with a closing backslash yields two slashes, and an empty input
// yields a path from the root.
TEST(SaveFolderPath, DocumentsFolderGivesTheSaveFolder) {
    const struct {
        const char* documents;
        const char* path;
    } cases[] = {
        {"/home/ann/Documents", "/home/ann/Documents/Quarneth Vorn 1 Saved Games/"},
        {"C:\\Users\\ann\\My Documents", "C:/Users/ann/My Documents/Quarneth Vorn 1 Saved Games/"},
        {"\\\\server\\share\\", "//server/share//Quarneth Vorn 1 Saved Games/"},
        {"", "/Quarneth Vorn 1 Saved Games/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Save_Folder_Path(c.documents), c.path) << c.documents;
}

TEST_F(SaveFolder, FirstStartMakesTheWholeTree) {
    Make_Save_Folder();
    EXPECT_EQ(SavePath, Folder());
    auto names = fs::ReadDir(SavePath);
    ASSERT_TRUE(names);
    // Ten slots and the cache make 11 entries, so the count also shows that nothing else was
    // created.
    EXPECT_EQ(names->size(), 11u);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    EXPECT_EQ(SaveSlot(10), SavePath + "slot10");
    EXPECT_EQ(fs::FileType(MapStateCache()), fs::FILETYPE_DIR);
    EXPECT_EQ(MapStateCache(), SavePath + "tmp");
}

TEST_F(SaveFolder, ExistingFolderGainsOnlyWhatItLacks) {
    fs::CreateDir(Folder());
    // Slot 1 exists but is empty, slot 2 holds a file and the other slots are missing, so one call
    // meets all three conditions.
    fs::CreateDir(Folder() + "slot1");
    qvtest::WriteFile(Folder() + "slot2/savename", "kept");
    qvtest::WriteFile(Folder() + "quarneth.cfg", "cfg");
    Make_Save_Folder();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    EXPECT_EQ(qvtest::ReadFileText(SaveSlot(2) + "/savename"), "kept");
    EXPECT_EQ(qvtest::ReadFileText(SavePath + "quarneth.cfg"), "cfg");
    EXPECT_EQ(fs::FileType(MapStateCache()), fs::FILETYPE_DIR);
}

TEST_F(SaveFolder, MissingDocumentsFolderIsMadeToo) {
    fs::DeleteDir(home_.Documents(), true);
    ASSERT_EQ(fs::FileType(home_.Documents()), fs::FILETYPE_NONE);
    Make_Save_Folder();
    EXPECT_EQ(SavePath, Folder());
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    EXPECT_EQ(fs::FileType(MapStateCache()), fs::FILETYPE_DIR);
}

TEST_F(SaveFolder, FolderThatCannotBeMadeEndsTheProgram) {
    const struct {
        const char* what;
        std::string file; // a regular file standing where a folder must go
        std::string message;
    } cases[] = {
        {"save folder", "", "Error: Unable to create Saved Games directory in " + Folder()},
        {"slot 4", "slot4", "Error: Unable to create Saved Games SLOT4 directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a regular file under the save folder's own name, which would block
        // the second case's tree. Both deletions are needed because the name may hold a folder or
        // a file.
        fs::DeleteDir(Folder(), true);
        fs::DeleteFile(home_.Documents() + "/Quarneth Vorn 1 Saved Games");
        if (c.file.empty())
            qvtest::WriteFile(home_.Documents() + "/Quarneth Vorn 1 Saved Games", "x");
        else
            qvtest::WriteFile(Folder() + c.file, "x");
        const auto [status, err] = EndOf([] { Make_Save_Folder(); });
        EXPECT_EQ(status, 1);
        // A substring search lets other text on standard error pass.
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // The slots before the one that failed stay.
    EXPECT_EQ(fs::FileType(Folder() + "slot3"), fs::FILETYPE_DIR);
    // Slots are made in ascending order and the first failure stops the work: with slot4 blocked,
    // slot3 exists and slot5 does not. This looks at what the last case in the table left behind,
    // so the order of the cases matters.
    EXPECT_EQ(fs::FileType(Folder() + "slot5"), fs::FILETYPE_NONE);
}

TEST_F(SaveFolder, RegularFileAsCacheIsLeftToTheFirstEmptying) {
    qvtest::WriteFile(Folder() + "tmp", "x");
    Make_Save_Folder();
    // Unlike a blocked slot, a blocked cache does not stop the start; the program ends at the
    // clearing, with status -1 instead of 1.
    EXPECT_EQ(fs::FileType(MapStateCache()), fs::FILETYPE_FILE);
    const auto [status, err] = EndOf([] { Clear_TMP_Cache(); });
    EXPECT_EQ(status, -1);
    EXPECT_NE(err.find("ERROR 101: couldn't initialize cache directory."), std::string::npos) << err;
}

TEST_F(SaveFolder, ClearingEmptiesTheCacheAndWaits) {
    Make_Save_Folder();
    qvtest::WriteFile(MapStateCache() + "/35.map", "map");
    // A nested file shows that clearing removes whole subtrees as well as files at the top level.
    qvtest::WriteFile(MapStateCache() + "/sub/deep/file", "x");
    // Installed after the tree is made, so the 200 read below comes from the clearing alone.
    plat::sys::FakeClock clock;
    Clear_TMP_Cache();
    EXPECT_EQ(clock.Now(), 200);
    auto names = fs::ReadDir(MapStateCache());
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->empty());
}

TEST_F(SaveFolder, ClearingAVanishedCacheEndsTheProgram) {
    Make_Save_Folder();
    // Clearing does not recreate a missing cache folder but treats it as an error.
    fs::DeleteDir(MapStateCache(), true);
    plat::sys::FakeClock clock;
    const auto [status, err] = EndOf([] { Clear_TMP_Cache(); });
    EXPECT_EQ(status, -1);
    EXPECT_NE(err.find("ERROR 101: couldn't initialize cache directory."), std::string::npos) << err;
}

TEST_F(SaveFolder, SlotIsUsedOnlyWithItsGameStateFile) {
    Make_Save_Folder();
    qvtest::WriteFile(SaveSlot(1) + "/savename", "game");
    qvtest::WriteFile(SaveSlot(2) + "/char", "x");
    qvtest::WriteFile(SaveSlot(2) + "/35.map", "x");
    // The name differs from "savename" only in case, so slot 3 must count as unused; this needs a
    // file system that tells case apart.
    qvtest::WriteFile(SaveSlot(3) + "/SaveName", "x");
    EXPECT_TRUE(SaveSlot_Used(1));
    EXPECT_FALSE(SaveSlot_Used(2));
    EXPECT_FALSE(SaveSlot_Used(3));
    EXPECT_FALSE(SaveSlot_Used(4));
    // Slot 4 was an empty folder; slot 5 now has no folder at all, and both must read as unused.
    fs::DeleteDir(SaveSlot(5), true);
    EXPECT_FALSE(SaveSlot_Used(5));
}

} // namespace

namespace {

// A run that ended while a save was swapped in: slot 2 was renamed aside and its new
// folder was not yet in place; slot 5's swap had finished but its old folder remained.
TEST_F(SaveFolder, StartUpPutsBackASaveLeftBesideItsSlot) {
    const std::string root = Folder();
    qvtest::WriteFile(root + "slot2.old/savename", "Kept\r\n");
    // With slot 2 itself missing, both neighbours are candidates; the renamed old save must win
    // over the unfinished new one.
    qvtest::WriteFile(root + "slot2.new/savename", "Half");
    qvtest::WriteFile(root + "slot5/savename", "New\r\n");
    qvtest::WriteFile(root + "slot5.old/savename", "Old\r\n");
    Make_Save_Folder();
    EXPECT_EQ(qvtest::ReadFileText(SaveSlot(2) + "/savename"), "Kept\r\n");
    EXPECT_EQ(qvtest::ReadFileText(SaveSlot(5) + "/savename"), "New\r\n");
    for (const char* gone : {"slot2.old", "slot2.new", "slot5.old"})
        EXPECT_EQ(fs::FileType(root + gone), fs::FILETYPE_NONE) << gone;
    EXPECT_EQ(fs::ReadDir(SavePath)->size(), 11u);
}

// Whatever a crash or a copy by hand leaves at the names beside a whole slot goes at the
// next start, so saving into that slot works again; the slot keeps its save.
TEST_F(SaveFolder, StartUpClearsWhateverStandsBesideAWholeSlot) {
    namespace sfs = std::filesystem;
    const std::string root = Folder();
    const struct {
        const char* what;
        // A plain function pointer suffices because the lambdas below capture nothing; the root is
        // passed in for those that need a link target.
        void (*make)(const std::string& path, const std::string& root);
    } kinds[] = {
        {"a file", [](const std::string& p, const std::string&) { qvtest::WriteFile(p, "stale"); }},
        {"a folder", [](const std::string& p, const std::string&) { qvtest::WriteFile(p + "/savename", "x"); }},
        {"a link to a folder",
         [](const std::string& p, const std::string& r) { sfs::create_directory_symlink(r + "elsewhere", p); }},
        {"a dangling link", [](const std::string& p, const std::string& r) { sfs::create_symlink(r + "nothing", p); }},
    };
    for (const auto& k : kinds) {
        for (const char* beside : {".new", ".old"}) {
            SCOPED_TRACE(std::string(k.what) + " at slot3" + beside);
            // Every pass starts from an empty root, so the four kinds at two names give eight
            // independent runs.
            fs::DeleteDir(root, true);
            qvtest::WriteFile(root + "slot3/savename", "Kept\r\n");
            qvtest::WriteFile(root + "elsewhere/keep", "k");
            k.make(root + "slot3" + beside, root);
            Make_Save_Folder();
            // symlink_status looks at the link itself. A plain exists() follows it and would
            // report a dangling link as gone while it still stood there.
            EXPECT_FALSE(sfs::exists(sfs::symlink_status(root + "slot3" + beside)));
            EXPECT_EQ(qvtest::ReadFileText(SaveSlot(3) + "/savename"), "Kept\r\n");
            // A link is removed, never followed.
            EXPECT_EQ(qvtest::ReadFileText(root + "elsewhere/keep"), "k");
            // Puts a new save in the cache so that the commit has to replace "Kept", which uses
            // the same neighbouring names that were just cleared.
            qvtest::WriteFile(MapStateCache() + "/savename", "Next\r\n");
            EXPECT_EQ(Commit_Cache_To_Slot(3), SlotCommit::Done);
            EXPECT_EQ(qvtest::ReadFileText(SaveSlot(3) + "/savename"), "Next\r\n");
        }
    }
}

// With its slot missing, a file at "slotN.old" is no save to put back: the slot is made
// anew, empty, and the file goes.
TEST_F(SaveFolder, AFileBesideAMissingSlotIsNotPutBack) {
    const std::string root = Folder();
    qvtest::WriteFile(root + "slot6.old", "stale");
    qvtest::WriteFile(root + "slot6.new", "stale");
    Make_Save_Folder();
    EXPECT_EQ(fs::FileType(SaveSlot(6)), fs::FILETYPE_DIR);
    // An empty folder shows that neither stale file was moved or copied into the new slot.
    EXPECT_TRUE(fs::ReadDir(SaveSlot(6))->empty());
    EXPECT_EQ(fs::FileType(root + "slot6.old"), fs::FILETYPE_NONE);
    EXPECT_EQ(fs::FileType(root + "slot6.new"), fs::FILETYPE_NONE);
}

} // namespace
