// Saving a game: what the cache and the slot hold afterwards, and that no single failing
// file operation, nor a run ended between the two renames, loses the save being replaced.
#include "persistence/formats/map_file.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/save_world.h"
#include "persistence/slot_commit.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "shell/system.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace qv;

// The real operations, but the n-th call fails (and, with stop, ends the run instead).
class FailingOps : public SaveFileOps {
public:
    explicit FailingOps(int fail_at, bool stop = false) : fail_at_(fail_at), stop_(stop) {}
    int Calls() const { return calls_; }
    const std::string& Failed() const { return failed_; }

    plat::StreamPtr Open(const std::string& p) override { return Fail("open " + p) ? nullptr : SaveFileOps::Open(p); }
    bool Write(plat::Stream& f, const plat::Bytes& b) override { return !Fail("write") && SaveFileOps::Write(f, b); }
    bool Flush(plat::Stream& f) override { return !Fail("flush") && SaveFileOps::Flush(f); }
    bool Close(plat::Stream& f) override {
        const bool failed = Fail("close");
        return SaveFileOps::Close(f) && !failed;
    }
    bool Sync(const std::string& p) override { return !Fail("sync " + p) && SaveFileOps::Sync(p); }
    bool Copy(const std::string& a, const std::string& b) override {
        return !Fail("copy " + a) && SaveFileOps::Copy(a, b);
    }
    bool Rename(const std::string& a, const std::string& b) override {
        return !Fail("rename " + a) && SaveFileOps::Rename(a, b);
    }
    bool Make_Dir(const std::string& p) override { return !Fail("mkdir " + p) && SaveFileOps::Make_Dir(p); }
    bool Link(const std::string& a, const std::string& b) override {
        return !Fail("link " + a) && SaveFileOps::Link(a, b);
    }

    struct Killed {};

private:
    bool Fail(const std::string& what) {
        if (++calls_ != fail_at_) return false;
        if (stop_) throw Killed{};
        failed_ = what;
        return true;
    }
    int fail_at_;
    bool stop_;
    int calls_ = 0;
    std::string failed_;
};

class SaveGame : public qvtest::SaveTest {
protected:
    // An older save in slot 3, and the cache as that game left it.
    void Old_State() {
        qvtest::Write_Tree(Slot(3), OLD_SLOT);
        qvtest::Write_Tree(Cache(), OLD_CACHE);
    }
    const qvtest::FolderBytes OLD_SLOT = {
        {"savename", "Before\r\n01 Jan 2020\r\n10:00:00\r\nhome\r\n" + std::string(1676, '\1')},
        {"char", std::string(900, '\2')},
        {"home.map", std::string(40, '\3')},
        {"merchant7", "stock"},
    };
    const qvtest::FolderBytes OLD_CACHE = {
        {"home.map", std::string(30, '\4')},
        {"cellar.map", std::string(20, '\5')},
    };
};

int Int_At(const std::string& bytes, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// A folder's files but the manifest a save writes last.
qvtest::FolderBytes Without_Manifest(qvtest::FolderBytes files) {
    files.erase("manifest");
    return files;
}

TEST_F(SaveGame, TheSlotIsTheCacheFileForFileAndTheGameStateIsLaidOutAsStored) {
    Old_State();
    Sys->TotalSecs = 5395;
    Sys->TGTurns = 777;
    Sys->Narrative_Exp[0] = 9;
    Sys->NPCHistory[49] = 1;
    Sys->QuickTravel = 6;
    clock_.Set(1000 + 5999); // 5 whole seconds since the stretch began; the rest is dropped
    ASSERT_TRUE(Save_Into_Slot(3, "Cellar run"));

    EXPECT_EQ(Sys->TotalSecs, 5400);
    EXPECT_EQ(Sys->MilliStart, 6999);
    EXPECT_TRUE(
        Logged("Game 'Cellar run' successfully saved. Total time played with this character: 1.5 hours.", MSG_INFO));
    const auto slot = qvtest::Read_Tree(Slot(3));
    EXPECT_EQ(slot, qvtest::Read_Tree(Cache()));
    // The old slot's other files are gone with it: the slot is the cache, nothing more.
    EXPECT_EQ(slot.count("merchant7"), 0u);
    EXPECT_EQ(slot.count("cellar.map"), 1u);
    for (const char* f : {"savename", "char", "home.map", "home.ent", "home.opq"}) EXPECT_EQ(slot.count(f), 1u) << f;
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".new"));
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".old"));

    const std::string& s = slot.at("savename");
    const std::string lines = "Cellar run\r\n" + plat::sys::CurrentDate() + "\r\n";
    ASSERT_EQ(s.compare(0, lines.size(), lines), 0);
    const std::size_t ints = s.find("home\r\n") + 6;
    ASSERT_EQ(s.size() - ints, 1676u);
    EXPECT_EQ(Int_At(s, ints), 5400);                             // field 5
    EXPECT_EQ(Int_At(s, ints + 4), 777);                          // field 6
    EXPECT_EQ(Int_At(s, ints + 4 * (4 + 9)), 9);                  // field 10, entry 0
    EXPECT_EQ(Int_At(s, ints + 4 * (4 + 9 + 256 + 100 + 48)), 1); // field 12, entry 49
    EXPECT_EQ(Int_At(s, ints + 4 * 418), 6);                      // field 13
    // Nothing was left beside the cached files either.
    for (const auto& [name, bytes] : slot) EXPECT_EQ(name.find(".new"), std::string::npos) << name;
}

TEST_F(SaveGame, NoSingleFailingOperationLosesTheOldSave) {
    int commits_after_failure = 0;
    for (int n = 1;; ++n) {
        Old_State();
        Message_List.clear();
        auto ops = std::make_shared<FailingOps>(n);
        Set_Save_File_Ops(ops);
        qvtest::ScheduledInput in;
        in.NextModal().At(1).KeyDown(13); // the error box, should one open
        const bool saved = Save_Into_Slot(3, "New");
        Set_Save_File_Ops(nullptr);
        if (ops->Calls() < n) {
            // Every operation ran and none failed: the whole save went through.
            EXPECT_TRUE(saved);
            EXPECT_GT(n, 20);
            break;
        }
        const auto slot = qvtest::Read_Tree(Slot(3));
        if (saved) {
            // Only what follows the swap may fail without undoing it.
            EXPECT_EQ(ops->Failed(), "sync " + SavePath) << n;
            EXPECT_EQ(slot, qvtest::Read_Tree(Cache()));
            ++commits_after_failure;
        } else {
            EXPECT_EQ(slot, OLD_SLOT) << "call " << n << ": " << ops->Failed();
            if (ops->Failed() == "mkdir " + Slot(3) + ".new") {
                EXPECT_TRUE(Logged("ERROR SAVING GAME! The system encountered an error. Try saving again. Error CREDIR",
                                   MSG_WARN));
            } else {
                EXPECT_TRUE(Logged("ERROR WHEN ATTEMPTING TO SAVE GAME!!", MSG_HARM)) << n << ops->Failed();
                EXPECT_EQ(in.ModalsOpened(), 1) << n;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".new")) << n;
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".old")) << n;
        // A cached file is the old one or a whole new one, never a part.
        const auto cache = qvtest::Read_Tree(Cache());
        EXPECT_TRUE(cache.at("home.map") == OLD_CACHE.at("home.map") || cache.at("home.map").size() > 60000) << n;
        for (const auto& [name, bytes] : cache) EXPECT_EQ(name.find(".new"), std::string::npos) << n << name;
    }
    EXPECT_LE(commits_after_failure, 1);
}

TEST_F(SaveGame, ARunEndedBetweenTheRenamesKeepsTheOldSaveForTheNextStart) {
    // Count the calls of a whole save, then end a run at each rename of the swap.
    Old_State();
    auto counter = std::make_shared<FailingOps>(0);
    Set_Save_File_Ops(counter);
    ASSERT_TRUE(Save_Into_Slot(3, "Counted"));
    Set_Save_File_Ops(nullptr);
    const int total = counter->Calls();
    // The last three calls are the two renames and the final sync.
    for (int n : {total - 2, total - 1}) {
        Old_State();
        Set_Save_File_Ops(std::make_shared<FailingOps>(n, true));
        EXPECT_THROW(Save_Into_Slot(3, "Killed"), FailingOps::Killed);
        Set_Save_File_Ops(nullptr);
        Recover_Save_Slots();
        EXPECT_EQ(qvtest::Read_Tree(Slot(3)), OLD_SLOT) << n;
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".new"));
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".old"));
    }
    // Ended after the second rename: the new save stands and the old folder goes.
    Old_State();
    Set_Save_File_Ops(std::make_shared<FailingOps>(total, true));
    EXPECT_THROW(Save_Into_Slot(3, "Late"), FailingOps::Killed);
    Set_Save_File_Ops(nullptr);
    Recover_Save_Slots();
    // The cache keeps the new manifest only once the save is through; the next start
    // empties it all the same.
    EXPECT_EQ(Without_Manifest(qvtest::Read_Tree(Slot(3))), Without_Manifest(qvtest::Read_Tree(Cache())));
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".old"));
}

// The identity of a file on the disk; 0 when there is none.
ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A save into a slot that already holds most of the cache: the maps left earlier are the
// same files in the old slot and the cache, the current map and the game files are not.
class SharedSave : public SaveGame {
protected:
    void Shared_State() {
        qvtest::Write_Tree(Slot(3), SHARED_SLOT);
        qvtest::Write_Tree(Cache(), SHARED_CACHE);
    }
    // Keeps a second name of every file of the slot in a folder of the test's, with the
    // file's bytes as they are now: whatever later happens to the slot's folder, a byte
    // written into one of its files shows there.
    qvtest::FolderBytes Witness(const std::string& folder) {
        const std::string w = Slot(3) + "-witness";
        std::filesystem::remove_all(w);
        std::filesystem::create_directories(w);
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::create_hard_link(entry.path(), w + "/" + entry.path().filename().string());
        return qvtest::Read_Tree(w);
    }
    qvtest::FolderBytes Witnessed() const { return qvtest::Read_Tree(Slot(3) + "-witness"); }

    const qvtest::FolderBytes SHARED_SLOT = {
        {"savename", "Before\r\n01 Jan 2020\r\n10:00:00\r\nhome\r\n" + std::string(1676, '\1')},
        {"char", std::string(900, '\2')},
        {"home.map", std::string(40, '\3')},
        {"cellar.map", std::string(20, '\5')},
        {"cellar.ent", std::string(7, '\6')},
        {"tower.map", std::string(33, '\7')},
    };
    const qvtest::FolderBytes SHARED_CACHE = {
        {"home.map", std::string(30, '\4')},
        {"cellar.map", std::string(20, '\5')},
        {"cellar.ent", std::string(7, '\6')},
        {"tower.map", std::string(33, '\10')}, // as long as the slot's, other bytes
    };
};

TEST_F(SharedSave, FilesTheSlotHoldsAlreadyAreSharedAndNoCommittedByteChanges) {
    Shared_State();
    const ino_t cellar = Inode(Slot(3) + "/cellar.map");
    const ino_t cellar_ent = Inode(Slot(3) + "/cellar.ent");
    const ino_t tower = Inode(Slot(3) + "/tower.map");
    const auto before = Witness(Slot(3));
    auto counter = std::make_shared<FailingOps>(0);
    Set_Save_File_Ops(counter);
    ASSERT_TRUE(Save_Into_Slot(3, "Shared"));
    Set_Save_File_Ops(nullptr);
    const auto first = qvtest::Read_Tree(Slot(3));
    EXPECT_EQ(first, qvtest::Read_Tree(Cache()));
    // The unchanged maps are the very files of the old slot; a file of the same size with
    // other bytes, and every file the save wrote, are new.
    EXPECT_EQ(Inode(Slot(3) + "/cellar.map"), cellar);
    EXPECT_EQ(Inode(Slot(3) + "/cellar.ent"), cellar_ent);
    EXPECT_NE(Inode(Slot(3) + "/tower.map"), tower);
    EXPECT_EQ(first.at("tower.map"), std::string(33, '\10'));
    // The old save's files kept their bytes, the shared ones included.
    EXPECT_EQ(Witnessed(), before);

    // The player moves on: the cache's maps change as the game changes them, and the next
    // save shares what it can with this one, which must stay as committed meanwhile.
    const auto committed = Witness(Slot(3));
    ASSERT_TRUE(Write_File_Safely(Cache() + "/cellar.map", plat::Bytes(20, 9)));
    ASSERT_TRUE(Save_Into_Slot(3, "Later"));
    EXPECT_EQ(Witnessed(), committed);
    EXPECT_EQ(qvtest::Read_Tree(Slot(3)), qvtest::Read_Tree(Cache()));
    EXPECT_EQ(Inode(Slot(3) + "/cellar.ent"), cellar_ent);
    EXPECT_NE(Inode(Slot(3) + "/cellar.map"), cellar);
}

TEST_F(SharedSave, ARunEndedBeforeAnyOperationLeavesOneWholeSaveAndTheOldBytes) {
    Shared_State();
    const ino_t shared = Inode(Slot(3) + "/cellar.map");
    auto counter = std::make_shared<FailingOps>(0);
    Set_Save_File_Ops(counter);
    ASSERT_TRUE(Save_Into_Slot(3, "Counted"));
    Set_Save_File_Ops(nullptr);
    const int total = counter->Calls();
    ASSERT_EQ(Inode(Slot(3) + "/cellar.map"), shared); // the save links as well as copies
    for (int n = 1; n <= total; ++n) {
        Shared_State();
        const auto before = Witness(Slot(3));
        auto ops = std::make_shared<FailingOps>(n, true);
        Set_Save_File_Ops(ops);
        bool killed = false;
        try {
            Save_Into_Slot(3, "Counted");
        } catch (const FailingOps::Killed&) {
            killed = true;
        }
        Set_Save_File_Ops(nullptr);
        ASSERT_TRUE(killed) << n;
        Recover_Save_Slots();
        const auto slot = qvtest::Read_Tree(Slot(3));
        // The old save or the new one, whole.
        if (slot != SHARED_SLOT) {
            EXPECT_EQ(Without_Manifest(slot), Without_Manifest(qvtest::Read_Tree(Cache()))) << n;
        }
        EXPECT_EQ(Witnessed(), before) << n;
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".new")) << n;
        EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".old")) << n;
    }
    // Each failing operation, a link included, loses nothing: a failed link copies instead.
    for (int n = 1; n <= total; ++n) {
        Shared_State();
        auto ops = std::make_shared<FailingOps>(n);
        Set_Save_File_Ops(ops);
        qvtest::ScheduledInput in;
        in.NextModal().At(1).KeyDown(13);
        const bool saved = Save_Into_Slot(3, "New");
        Set_Save_File_Ops(nullptr);
        const auto slot = qvtest::Read_Tree(Slot(3));
        if (saved)
            EXPECT_EQ(slot, qvtest::Read_Tree(Cache())) << n << ops->Failed();
        else
            EXPECT_EQ(slot, SHARED_SLOT) << n << ops->Failed();
        if (ops->Failed().rfind("link ", 0) == 0) {
            EXPECT_TRUE(saved) << n;
        }
    }
}

TEST_F(SaveGame, ASlotDeletedOutsideTheGameFailsWithDeldir) {
    std::filesystem::remove_all(Slot(4));
    Sys->WINDOW_OPTIONS = 1;
    EXPECT_FALSE(Save_Into_Slot(4, "Gone"));
    EXPECT_TRUE(
        Logged("ERROR SAVING GAME! The system encountered an error. Try saving again. Error DELDIR.", MSG_WARN));
    EXPECT_FALSE(std::filesystem::exists(Slot(4)));
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1); // the options menu comes back
}

TEST_F(SaveGame, NothingIsSavedWithAnItemInTheHandAndQuickSaveGoesToSlotOne) {
    Held_Item = std::make_shared<TItem>();
    Save_Game(1);
    EXPECT_TRUE(Logged("You are currently holding an item. It will be lost forever if you do not return it to "
                       "inventory before saving!",
                       MSG_WARN));
    EXPECT_TRUE(qvtest::Read_Tree(Slot(1)).empty());
    Held_Item = nullptr;
    Sys->WINDOW_OPTIONS = 1;
    Save_Game(1);
    const auto slot = qvtest::Read_Tree(Slot(1));
    ASSERT_EQ(slot.count("savename"), 1u);
    EXPECT_EQ(slot.at("savename").substr(0, 11), "QuickSave\r\n");
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

// A save carries the cache's regular files only: a link or a folder in the cache is
// nothing the game wrote.
TEST_F(SaveGame, OnlyTheCachesRegularFilesGoIntoASave) {
    std::filesystem::create_symlink("/etc/passwd", Cache() + "/home.mer");
    std::filesystem::create_directory(Cache() + "/sub");
    qvtest::WriteFile(Cache() + "/sub/inside", "x");
    ASSERT_TRUE(Save_Into_Slot(3, "Plain"));
    EXPECT_TRUE(std::filesystem::exists(Slot(3) + "/savename"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Slot(3) + "/home.mer")));
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + "/sub"));
}

// The cache refuses the files of map "home", as a save folder turned read-only would.
class RefusesHome : public SaveFileOps {
public:
    plat::StreamPtr Open(const std::string& p) override {
        return p.find("/tmp/home.") != std::string::npos ? nullptr : SaveFileOps::Open(p);
    }
};

TEST_F(SaveGame, AMapTheCacheCannotTakeIsKeptAndNoGameIsSavedWithoutIt) {
    Map_Filename = "cave";
    Map_Name = "Cave";
    ASSERT_TRUE(Save_World_Files());
    Map_Filename = "home";
    Map_Name = "Home";
    Map_Tile[5].Base = 9; // a change to "home"
    Set_Save_File_Ops(std::make_shared<RefusesHome>());
    Message_List.clear();
    Load_Dungeon_Level("cave", 1);
    EXPECT_EQ(Map_Filename, "cave");
    EXPECT_TRUE(Logged("The map 'Home' could not be written to the save folder. Its changes are kept, and no game can "
                       "be saved until it can be written.",
                       MSG_HARM));
    EXPECT_TRUE(Unwritten_Map_State("home"));
    EXPECT_FALSE(std::filesystem::exists(Cache() + "/home.map"));

    // No save is made without it.
    {
        qvtest::ScheduledInput in;
        in.NextModal().At(1).KeyDown(13);
        EXPECT_FALSE(Save_Into_Slot(3, "Without home"));
        EXPECT_EQ(in.ModalsOpened(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + "/savename"));

    // Back on "home", its changes are there.
    Map_Tile[5].Base = 0;
    Load_Dungeon_Level("home", 1);
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Map_Tile[5].Base, 9);

    // Once the cache takes it, the save carries it.
    Set_Save_File_Ops(nullptr);
    Map_Tile[5].Base = 0;
    Load_Dungeon_Level("cave", 1);
    EXPECT_FALSE(Unwritten_Map_State("home"));
    ASSERT_TRUE(Save_Into_Slot(3, "With home"));
    EXPECT_TRUE(std::filesystem::exists(Slot(3) + "/home.map"));
    Load_Dungeon_Level("home", 1);
    EXPECT_EQ(Map_Tile[5].Base, 0);
}

} // namespace

// A saved map holds no one on it, but the running game keeps everyone's place: after a save
// the cells of the player and of the creatures are still marked on the live map, so nobody
// can step onto them before they move.
TEST_F(SaveGame, TheSavedCellsHoldNoMarksAndTheLiveMapKeepsThem) {
    Map_Filename = "marks";
    Map_Name = "Marks";
    Map_Tile[300].Barrier = BARRIER_MARK;
    Map_Tile[301].Barrier = 3;
    Map_Tile[302].Barrier = BARRIER_PLAYER;
    Map_Tile[303].Barrier = 1;
    Map_Tile[304].Barrier = 5;
    Map_Tile[305].Barrier = 6;
    ASSERT_TRUE(Save_World_Files());
    const std::vector<int> live = {BARRIER_MARK, 3, BARRIER_PLAYER, 1, 5, 6};
    const std::vector<int> saved = {0, 0, 0, 1, 5, 6};
    const auto bytes = plat::LoadCheckedFile(Cache() + "/marks.map", 1 << 24);
    ASSERT_TRUE(bytes);
    plat::LEStream in(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(*bytes)));
    const MapFile file = Read_MapFile(in, MapVariant::Saved);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Map_Tile[300 + k].Barrier, live[k]) << "live cell " << 300 + k;
        EXPECT_EQ(file.Cells[300 + k].Barrier, saved[k]) << "saved cell " << 300 + k;
    }
}
