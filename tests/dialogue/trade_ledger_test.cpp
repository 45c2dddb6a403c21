// A trade made while the save folder refuses every write, read-only or full: the merchant's
// ledger is kept in memory, his next visit shows what the trade left him, no game is saved
// without it, and once the folder is mended a save carries both sides of the trade.
#include "dialogue/trade_mode.h"
#include "persistence/kept_cache_files.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_game.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/dialogue/trade_fixture.h"
#include "tests/support/scheduled_input.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sys/mount.h>

namespace {

using namespace qv;

enum class Failure { ReadOnly, Full };

// The save folder on a small file system of its own where the host lets the test mount
// one: read-only and full are then the kernel's own refusals. Elsewhere every write below
// the save folder is refused by operations that fail as those do (nothing opens, or a
// write into /dev/full, which is always out of room).
class FailingSaveFolder {
public:
    FailingSaveFolder(std::string folder, Failure kind) : folder_(std::move(folder)), kind_(kind) {
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, SIZE) == 0;
        if (!mounted_) Set_Save_File_Ops(ops_);
    }
    ~FailingSaveFolder() {
        Set_Save_File_Ops(nullptr);
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

    void Fail() {
        if (!mounted_) {
            ops_->failing = kind_;
            return;
        }
        if (kind_ == Failure::ReadOnly) {
            ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, SIZE), 0) << errno;
            return;
        }
        // Filled to the last byte.
        std::FILE* f = std::fopen(Filler().c_str(), "wb");
        ASSERT_TRUE(f);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        // The folder now takes no file that holds a byte.
        ASSERT_FALSE(plat::WriteFileReplacing(folder_ + "/probe", plat::Bytes(1, 0)));
    }
    void Mend() {
        if (!mounted_) {
            ops_->failing.reset();
            return;
        }
        if (kind_ == Failure::ReadOnly)
            ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, SIZE), 0) << errno;
        else
            std::filesystem::remove(Filler());
    }

private:
    static constexpr const char* SIZE = "size=4m";
    std::string Filler() const { return folder_ + "/filler"; }

    struct Refusing : SaveFileOps {
        std::optional<Failure> failing;
        plat::StreamPtr Open(const std::string& p) override {
            if (!failing) return SaveFileOps::Open(p);
            return failing == Failure::Full ? plat::OpenFile("/dev/full", false, true) : nullptr;
        }
        bool Copy(const std::string& a, const std::string& b) override { return !failing && SaveFileOps::Copy(a, b); }
        bool Rename(const std::string& a, const std::string& b) override {
            return !failing && SaveFileOps::Rename(a, b);
        }
        bool Link(const std::string& a, const std::string& b) override { return !failing && SaveFileOps::Link(a, b); }
        bool Make_Dir(const std::string& p) override { return !failing && SaveFileOps::Make_Dir(p); }
    };

    std::string folder_;
    Failure kind_;
    bool mounted_ = false;
    std::shared_ptr<Refusing> ops_ = std::make_shared<Refusing>();
};

constexpr int KNOB_X = 285; // the quantity slider's knob at rest
constexpr int KNOB_Y = 298;
constexpr int ARROW_CELL = 16; // Farwick's 320 arrows in his fresh stock
constexpr int LEAVE_X = 400;
constexpr int LEAVE_Y = 430;
constexpr int Cell_X(int slot, int left) {
    return left + 21 + 42 * ((slot - 1) % 7);
}
constexpr int Cell_Y(int slot) {
    return 51 + 42 * ((slot - 1) / 7);
}

class TradeLedger : public qvtest::TradeTest {
protected:
    TradeLedger() {
        Map_Filename = "home";
        Map_Name = "Home";
        Player->Gold = 100;
        Player->Current_Level = 1;
        Player->GROSS_HP = 20;
        Player->Current_HP = 20; // a dead man's game is not saved
        Sys->TGDays = 0;
    }
    static std::string Folder() { return SavePath.substr(0, SavePath.size() - 1); }
    // The cache and slot 3, empty.
    static void Make_Tree() {
        std::filesystem::remove_all(MapStateCache());
        std::filesystem::remove_all(SaveSlot(3));
        std::filesystem::create_directories(MapStateCache());
        std::filesystem::create_directories(SaveSlot(3));
    }

    // A visit that buys 19 of his 320 arrows through the slider (its knob moved 14 of the
    // track's 230 pixels: 320 x 14 / 230 = 19.5), sells him the pack's dagger and leaves by
    // the button.
    static void Trade_Visit() {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.SetPatience(60);
        in.Click(3, Cell_X(ARROW_CELL, 485), Cell_Y(ARROW_CELL));
        in.At(6).Move(KNOB_X, KNOB_Y).Press();
        in.At(7).Move(KNOB_X + 14, KNOB_Y);
        in.At(8).Release();
        in.At(9).KeyDown('O');
        in.At(10).KeyUp('O');
        in.NextModal().At(1).Type('y');
        in.Click(20, Cell_X(1, 15), Cell_Y(1));
        in.NextModal().At(1).Type('y');
        in.Click(33, LEAVE_X, LEAVE_Y);
        Trade_Mode("farwick");
    }
    // A visit that notes his gold and stock as its first frame shows them and leaves.
    struct Seen {
        int gold = -1;
        std::vector<std::pair<std::string, int>> stock;
    };
    static Seen Look() {
        Seen seen;
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.OnFrame([&](int frame) {
            if (frame != 1 || !Merchant) return;
            seen.gold = Merchant->Gold;
            for (int s = 1; s <= MERCHANT_LAST_STOCK; ++s)
                if (const auto& item = Merchant->item[static_cast<std::size_t>(s)])
                    seen.stock.emplace_back(item->Description, item->Quantity);
        });
        in.At(3).KeyDown(plat::input::KEY_ESCAPE);
        Trade_Mode("farwick");
        return seen;
    }
    static int Pack_Count(const std::string& name) {
        int n = 0;
        for (int s = 1; s <= 69; ++s)
            if (Slot_Item(s).Description == name) n += std::max(1, Slot_Item(s).Quantity);
        return n;
    }
    // How often the log says the ledger was refused, its wrapped lines read as one.
    static int Refusals() {
        std::string all = Joined();
        for (auto at = all.find("  "); at != std::string::npos; at = all.find("  ")) all.erase(at, 1);
        int n = 0;
        for (auto at = all.find(REFUSED); at != std::string::npos; at = all.find(REFUSED, at + 1)) ++n;
        return n;
    }
    static constexpr const char* REFUSED = "The merchant's ledger could not be written to the save folder. His stock "
                                           "and gold are kept as you left them, and no game can be saved until it "
                                           "can be written.";
};

// His fresh stock holds 320 arrows in cell 16 and an "Iron Dagger" of value 20 in cell 13;
// arrows cost 1 each, and a dagger of value 20 sells for 10 at Mercantile 0. So after the
// trade he has 320 - 19 = 301 arrows, a second dagger after his 34 fresh items, and
// 1300 + 19 - 10 = 1309 gold; the player 100 - 19 + 10 = 91 gold and 19 arrows.
TEST_F(TradeLedger, ATradeUnderAFailingSaveFolderStaysWhole) {
    for (const Failure kind : {Failure::ReadOnly, Failure::Full}) {
        SCOPED_TRACE(kind == Failure::ReadOnly ? "read-only" : "full");
        Reset_Kept_Cache_Files();
        Player->Gold = 100;
        Player_Inventory[1] = TItem::Forge_Item("Iron Dagger", 0);
        ASSERT_EQ(Player_Inventory[1]->Value, 20);
        for (int s = 2; s <= 69; ++s) Player_Inventory[static_cast<std::size_t>(s)] = std::make_shared<TItem>();
        FailingSaveFolder folder(Folder(), kind);
        Make_Tree();
        RecordProperty(kind == Failure::ReadOnly ? "read_only" : "full",
                       folder.Mounted() ? "a tmpfs of its own" : "injected refusals");

        // His first visit, before the folder fails, writes his fresh stock.
        Look();
        ASSERT_TRUE(plat::fs::FileType(MerchantStockFile("farwick")) == plat::fs::FILETYPE_FILE);
        const plat::Bytes fresh = *plat::LoadCheckedFile(MerchantStockFile("farwick"), 1 << 20);

        folder.Fail();
        ASSERT_FALSE(HasFailure());
        Message_List.clear();
        Trade_Visit();
        EXPECT_EQ(Player->Gold, 91);
        EXPECT_EQ(Pack_Count("Arrow"), 19);
        EXPECT_EQ(Pack_Count("Iron Dagger"), 0);
        EXPECT_TRUE(Logged_In_Order({"Farwick: Thank you for your business!", "The merchant's ledger could not"}));
        EXPECT_EQ(Refusals(), 1);
        EXPECT_EQ(*plat::LoadCheckedFile(MerchantStockFile("farwick"), 1 << 20), fresh) << "the old file stands";

        // While the folder refuses, his next visit shows what the trade left him.
        const auto Check_Left = [](const Seen& seen) {
            EXPECT_EQ(seen.gold, 1309);
            ASSERT_EQ(seen.stock.size(), 35u);
            EXPECT_EQ(seen.stock[12].first, "Iron Dagger");
            EXPECT_EQ(seen.stock[15], (std::pair<std::string, int>{"Arrow", 301}));
            EXPECT_EQ(seen.stock[34].first, "Iron Dagger");
        };
        Message_List.clear();
        Check_Left(Look());
        EXPECT_EQ(Count_Of("I don't believe I've gotten any new inventory"), 1);
        EXPECT_EQ(Refusals(), 1);

        // No game is saved while it cannot be written.
        {
            qvtest::ScheduledInput in;
            in.NextModal().At(1).KeyDown(13);
            EXPECT_FALSE(Save_Into_Slot(3, "Refused"));
        }
        EXPECT_FALSE(std::filesystem::exists(SaveSlot(3) + "/savename"));

        // Mended, a save carries both sides of the trade; played on and loaded, they agree.
        folder.Mend();
        ASSERT_TRUE(Save_Into_Slot(3, "Mended")) << Joined();
        EXPECT_FALSE(Kept_Cache_File(MerchantStockName("farwick")));
        const auto in_slot = Load_Merchant_File(SaveSlot(3) + "/farwick.mer");
        ASSERT_TRUE(in_slot);
        EXPECT_EQ(in_slot->gold, 1309);
        Player->Gold = 5;
        Player_Inventory[1] = std::make_shared<TItem>();
        ASSERT_EQ(Load_Slot(3), 1);
        EXPECT_EQ(Player->Gold, 91);
        EXPECT_EQ(Pack_Count("Arrow"), 19);
        EXPECT_EQ(Pack_Count("Iron Dagger"), 0);
        Sys->TGDays = 0;
        Check_Left(Look());
        Sys->TGDays = 0;
    }
}

// A folder where his file should be cannot be opened: he restocks, as for a first visit.
// It cannot be written over either: what the visit left is kept, the same visit's stock
// comes back, and the save waits until the folder is gone.
TEST_F(TradeLedger, AFolderInPlaceOfHisFile) {
    std::filesystem::create_directories(SaveSlot(3));
    const std::string path = MerchantStockFile("farwick");
    plat::fs::CreateDir(path);
    Seen first = Look();
    EXPECT_EQ(Count_Of("Farwick: I just got some new items recently."), 1);
    EXPECT_EQ(first.gold, 1300);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_TRUE(plat::fs::FileType(path) == plat::fs::FILETYPE_DIR) << "not the game's to remove";
    Message_List.clear();
    const Seen second = Look();
    EXPECT_EQ(Count_Of("I don't believe I've gotten any new inventory"), 1);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.stock, first.stock) << "the random half of his stock too";
    {
        qvtest::ScheduledInput in;
        in.NextModal().At(1).KeyDown(13);
        EXPECT_FALSE(Save_Into_Slot(3, "Refused"));
    }
    std::filesystem::remove(path);
    ASSERT_TRUE(Save_Into_Slot(3, "Saved"));
    const auto in_slot = Load_Merchant_File(SaveSlot(3) + "/farwick.mer");
    ASSERT_TRUE(in_slot);
    ASSERT_EQ(in_slot->items.size(), first.stock.size());
    for (std::size_t k = 0; k < first.stock.size(); ++k)
        EXPECT_EQ(in_slot->items[k]->Description, first.stock[k].first) << k;
}

} // namespace
