// The manifest a saved slot carries, and the load's check of a slot: a slot whose files are
// not those the game saved is refused, whatever the damage and wherever it lies; a slot
// saved before slots had a manifest is judged by its readers and by the values the rules
// can make, loads, and is saved with a manifest.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "items/master_item.h"
#include "persistence/formats/file_limits.h"
#include "persistence/formats/slot_manifest.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/save_world.h"
#include "persistence/slot_manifest_files.h"
#include "shell/system.h"
#include "tests/persistence/refused_load.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/hostile_files.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace qv;
namespace sfs = std::filesystem;

plat::Bytes B(const std::string& s) {
    return plat::Bytes(s.begin(), s.end());
}

TEST(SlotManifestFormat, GoldenBytesAndRoundTrip) {
    // zlib's CRC-32 check values.
    EXPECT_EQ(File_Crc(B("")), 0x00000000u);
    EXPECT_EQ(File_Crc(B("abc")), 0x352441c2u);
    EXPECT_EQ(File_Crc(B("123456789")), 0xcbf43926u);
    SlotManifest m;
    m.Put(Manifest_Entry("savename", B("")));
    m.Put(Manifest_Entry("char", B("abc")));
    m.Put({"35.map", 140062, 0x0000abcdu});
    const std::string want = "quarneth slot manifest 1\n"
                             "35.map 140062 0000abcd\n"
                             "char 3 352441c2\n"
                             "savename 0 00000000\n";
    const plat::Bytes bytes = Manifest_Bytes(m);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), want);
    const auto back = Read_Manifest(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Files, m.Files);
    ASSERT_TRUE(back->Find("char"));
    EXPECT_EQ(back->Find("char")->Size, 3);
    EXPECT_FALSE(back->Find("manifest"));
    // A manifest of no files is the header alone.
    EXPECT_TRUE(Read_Manifest(B("quarneth slot manifest 1\n")));
}

TEST(SlotManifestFormat, AnythingButTheWritersTextIsRefused) {
    const std::string head = "quarneth slot manifest 1\n";
    for (const std::string& text : {
             std::string(), std::string("quarneth slot manifest 2\n"), head.substr(0, head.size() - 1), // no line end
             std::string("quarneth slot manifest 1\r\nchar 3 352441c2\r\n"),                            // CR LF
             head + "char 3 352441c2",    // the last line unended
             head + "char 3 352441C2\n",  // upper-case digits
             head + "char 3 352441c\n",   // seven digits
             head + "char 03 352441c2\n", // a leading zero
             head + "char -3 352441c2\n",
             head + "char 3  352441c2\n", // two blanks
             head + "char 3 352441c2 x\n",
             head + "\n",                                     // an empty line
             head + "savename 0 00000000\nchar 3 352441c2\n", // out of order
             head + "char 3 352441c2\nchar 3 352441c2\n",     // twice
             head + "../char 3 352441c2\n",
             head + "manifest 3 352441c2\n",                // itself
             head + std::string(65, 'a') + " 3 352441c2\n", // a name too long
             head + "char 99999999999999 352441c2\n",       // a size no file has
         }) {
        EXPECT_FALSE(Read_Manifest(B(text))) << text;
    }
    EXPECT_TRUE(Read_Manifest(B(head + std::string(64, 'a') + " 3 352441c2\n")));
}

constexpr int NOXIMANDER = 4; // 20 hit points in the creature sheet

class SlotCheck : public qvtest::SaveTest {
protected:
    SlotCheck() {
        Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
        qvtest::Use_Creature_Sheet();
    }

    // Slot 3: three maps ("home", where the player stands with a Noximander, and "cellar"
    // and "attic" left earlier), Farwick's stock after a trade and a conversation
    // remembered. Then played on.
    void Saved_Slot() {
        Entity_List.push_back(Generate_Entity(NOXIMANDER, TileAt(30, 40)));
        for (const char* stem : {"cellar", "attic"}) {
            Map_Filename = stem;
            ASSERT_TRUE(Save_World_Files());
        }
        Map_Filename = "home";
        TMerchant farwick;
        Fill_Stock(farwick, *Find_Merchant("farwick"));
        farwick.item[13].reset(); // his dagger bought
        farwick.Gold = 1309;
        ASSERT_TRUE(Save_Merchant_File("farwick", 0, farwick));
        Sys->NPCHistory[3] = 1;
        Player->Gold = 250;
        ASSERT_TRUE(Save_Into_Slot(3, "Three maps"));
        Player->Gold = 1;
        Sys->TGTurns = 2000;
        Message_List.clear();
        Add_Message("played on", MSG_INFO);
    }

    // The slot of the build before manifests into slot n.
    void Old_Slot(int n) {
        sfs::remove_all(Slot(n));
        sfs::copy(QV_SOURCE_DIR "/tests/persistence/slot_before_manifest", Slot(n));
    }
};

std::string Not_As_Saved(const std::string& name) {
    return "Its file '" + name + "' is not as the game saved it.";
}
std::string Damaged(const std::string& name) {
    return "Its file '" + name + "' is damaged.";
}
std::string Not_A_File(const std::string& name) {
    return "'" + name + "' in it is not a file the game saved.";
}
std::string Too_Large(const std::string& name) {
    return "Its file '" + name + "' is larger than such a file can be.";
}

void Flip_16_Bits(const std::string& path) {
    std::string bytes = qvtest::ReadFileText(path);
    for (std::size_t k = 0; k < 16; ++k) bytes[k * bytes.size() / 16] ^= static_cast<char>(1 << (k % 8));
    qvtest::WriteFile(path, bytes);
}

TEST_F(SlotCheck, EveryFileDamagedEveryWayIsRefusedWithTheGameUntouched) {
    Saved_Slot();
    const auto saved = qvtest::Read_Tree(Slot(3));
    ASSERT_EQ(saved.size(), 13u) << "savename, char, three maps of three files, a merchant, the manifest";
    struct Damage {
        const char* what;
        std::function<void(const std::string&)> damage;
        std::function<std::string(const std::string&)> why; // of a file the manifest names
    };
    const Damage damages[] = {
        {"emptied", [](const std::string& p) { qvtest::WriteFile(p, ""); }, Not_As_Saved},
        {"cut in half", [](const std::string& p) { sfs::resize_file(p, sfs::file_size(p) / 2); }, Not_As_Saved},
        {"16 bits flipped", Flip_16_Bits, Not_As_Saved},
        {"all zero bytes", [](const std::string& p) { qvtest::WriteFile(p, std::string(sfs::file_size(p), '\0')); },
         Not_As_Saved},
        {"a folder", [](const std::string& p) { qvtest::Put_Hostile(p, qvtest::Hostile::Folder); }, Not_A_File},
        {"a link to /etc/passwd", [](const std::string& p) { qvtest::Put_Hostile(p, qvtest::Hostile::LinkToPasswd); },
         Not_A_File},
        {"a sparse file of 1 GB", [](const std::string& p) { qvtest::Put_Hostile(p, qvtest::Hostile::SparseGigabyte); },
         Too_Large},
        {"a link to /dev/zero", [](const std::string& p) { qvtest::Put_Hostile(p, qvtest::Hostile::LinkToDevZero); },
         Not_A_File},
    };
    qvtest::Write_Tree(Slot(3), saved);
    for (const auto& [name, bytes] : saved) {
        for (const Damage& d : damages) {
            d.damage(Slot(3) + "/" + name);
            // The manifest's own damage: its text is no manifest.
            const bool content = d.why(name) == Not_As_Saved(name);
            const std::string why = name == MANIFEST_FILE && content ? Damaged(name) : d.why(name);
            const auto start = std::chrono::steady_clock::now();
            qvtest::Expect_Refused(3, name + " " + d.what, why);
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_LT(took, std::chrono::seconds(1)) << name << " " << d.what;
            // Only the damaged file is put back: the rest of the slot stays as saved.
            sfs::remove_all(Slot(3) + "/" + name);
            qvtest::WriteFile(Slot(3) + "/" + name, bytes);
        }
    }
    // A file added, and one taken away.
    qvtest::Write_Tree(Slot(3), saved);
    qvtest::WriteFile(Slot(3) + "/gunther.mer", qvtest::ReadFileText(Slot(3) + "/farwick.mer"));
    qvtest::Expect_Refused(3, "a merchant added", "Its file 'gunther.mer' is not one the game saved.");
    qvtest::Write_Tree(Slot(3), saved);
    qvtest::WriteFile(Slot(3) + "/read me", "x");
    qvtest::Expect_Refused(3, "a name no game file has", "Its file 'read me' is not one the game saved.");
    qvtest::Write_Tree(Slot(3), saved);
    sfs::remove(Slot(3) + "/attic.opq");
    qvtest::Expect_Refused(3, "an automap taken away", "Its file 'attic.opq' is missing.");
    // The slot as saved loads, its merchant and memory with it.
    qvtest::Write_Tree(Slot(3), saved);
    ASSERT_EQ(Load_Slot(3), 1);
    EXPECT_EQ(Player->Gold, 250);
    EXPECT_EQ(Sys->NPCHistory[3], 1);
    const auto farwick = Load_Merchant_File(MerchantStockFile("farwick"));
    ASSERT_TRUE(farwick);
    EXPECT_EQ(farwick->gold, 1309);
}

TEST_F(SlotCheck, EachFileKindAtItsBoundIsReadAndOneByteOverIsNot) {
    Saved_Slot();
    const auto saved = qvtest::Read_Tree(Slot(3));
    const struct {
        const char* name;
        std::uintmax_t bound;
    } kinds[] = {
        {"savename", 64 * 1024},       {"char", 2 * 1024 * 1024}, {"home.map", 16 * 1024 * 1024},
        {"home.ent", 4 * 1024 * 1024}, {"home.opq", 1024 * 1024}, {"farwick.mer", 4 * 1024 * 1024},
        {"manifest", 64 * 1024},
    };
    for (const auto& k : kinds) {
        const std::string path = Slot(3) + "/" + k.name;
        qvtest::Write_Tree(Slot(3), saved);
        sfs::resize_file(path, k.bound);
        // Read whole at the bound, and so judged by its bytes.
        qvtest::Expect_Refused(3, std::string(k.name) + " at its bound",
                               k.name == std::string(MANIFEST_FILE) ? Damaged(k.name) : Not_As_Saved(k.name));
        sfs::resize_file(path, k.bound + 1);
        qvtest::Expect_Refused(3, std::string(k.name) + " a byte over", Too_Large(k.name));
    }
}

TEST_F(SlotCheck, ASlotOfTheBuildBeforeManifestsLoadsAndIsSavedWithOne) {
    Old_Slot(2);
    // Its creature file as that build wrote it: kind 4 at column 30, row 40, facing 4, no
    // script, wild, wandering, 20 hit points, frame 1, home tile 4030.
    EXPECT_EQ(qvtest::ReadFileText(Slot(2) + "/home.ent"),
              std::string("\x04\x1e\x28\x04\r\n\x00\x01\x14\x00\x00\x00\x01\xbe\x0f\x00\x00", 17));
    ASSERT_FALSE(sfs::exists(Slot(2) + "/manifest"));
    ASSERT_EQ(Load_Slot(2), 1);
    EXPECT_EQ(Player->Name, "Tamsin");
    EXPECT_EQ(Player->Gold, 77);
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Sys->TGTurns, 501);
    EXPECT_EQ(Sys->Quest[1], 2);
    EXPECT_EQ(Sys->NPCHistory[3], 1);
    const auto creatures = Entity_List.Snapshot();
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->ID, NOXIMANDER);
    EXPECT_EQ(creatures[0]->Tile, TileAt(30, 40));
    EXPECT_EQ(creatures[0]->Current_HP, 20);
    const auto farwick = Load_Merchant_File(MerchantStockFile("farwick"));
    ASSERT_TRUE(farwick);
    EXPECT_EQ(farwick->gold, 1309);
    // The cache it became holds a manifest of its six files, by the sizes they have.
    const auto kept = Manifest_In(Cache());
    ASSERT_TRUE(kept);
    std::vector<std::pair<std::string, std::int64_t>> sizes;
    for (const ManifestEntry& e : kept->Files) sizes.emplace_back(e.Name, e.Size);
    EXPECT_EQ(sizes, (std::vector<std::pair<std::string, std::int64_t>>{{"char", 10265},
                                                                        {"farwick.mer", 3830},
                                                                        {"home.ent", 17},
                                                                        {"home.map", 140062},
                                                                        {"home.opq", 234},
                                                                        {"savename", 1722}}));
    // Saved again, the slot carries a manifest that names its files as they lie in it.
    ASSERT_TRUE(Save_Into_Slot(2, "Before manifest"));
    const auto written = Manifest_In(Slot(2));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Files, Manifest_Of_Folder(Slot(2))->Files);
    EXPECT_EQ(written->Files.size(), 6u);
    ASSERT_EQ(Load_Slot(2), 1);
}

TEST_F(SlotCheck, ASaveWhoseCopyDiffersFromTheCacheKeepsTheSaveBefore) {
    Saved_Slot();
    const auto before = qvtest::Read_Tree(Slot(3));
    // The cache keeps a manifest of what the save wrote into it.
    const auto kept = Manifest_In(Cache());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Files, Manifest_In(Slot(3))->Files);
    // A copy that lands damaged, as on a failing disk: the new slot's files are not those
    // of the cache, and it is not swapped in.
    struct DamagingCopy : SaveFileOps {
        bool Copy(const std::string& from, const std::string& to) override {
            if (!SaveFileOps::Copy(from, to)) return false;
            if (to.ends_with("/savename")) Flip_16_Bits(to);
            return true;
        }
    };
    Set_Save_File_Ops(std::make_shared<DamagingCopy>());
    Sys->TGTurns = 2500; // the game state changes, so its file is copied, not shared
    qvtest::ScheduledInput in;
    in.NextModal().At(1).KeyDown(13);
    EXPECT_FALSE(Save_Into_Slot(3, "Three maps"));
    Set_Save_File_Ops(nullptr);
    EXPECT_EQ(qvtest::Read_Tree(Slot(3)), before);
    EXPECT_FALSE(sfs::exists(Slot(3) + ".new"));
}

void Put_Int(const std::string& path, std::size_t at, std::int32_t v) {
    std::string bytes = qvtest::ReadFileText(path);
    std::memcpy(bytes.data() + at, &v, 4);
    qvtest::WriteFile(path, bytes);
}
void Put_Byte(const std::string& path, std::size_t at, int v) {
    std::string bytes = qvtest::ReadFileText(path);
    bytes[at] = static_cast<char>(v);
    qvtest::WriteFile(path, bytes);
}
void Put_Short(const std::string& path, std::size_t at, int v) {
    Put_Byte(path, at, v & 0xff);
    Put_Byte(path, at + 1, (v >> 8) & 0xff);
}

TEST_F(SlotCheck, ValuesTheRulesCannotMakeAreRefusedAndTheLastTheyCanMakeLoad) {
    // Offsets in the old slot's files. savename: four lines of 46 bytes, four ints, nine
    // options, then the narrative marks at 98, the quests at 1122, the acquaintances at 1522.
    // home.ent: one record, the facing at 3, alignment 6, mobility 7, hit points 8, home 13.
    // home.map: ten lines of 28 bytes and 34 bytes of numbers, so cell 0 at 62: barrier,
    // floor, floor decal, object (a short), object decal. char: the facing at 720, the
    // pack's first record at 758 (its icon at 780, its worth at 784). farwick.mer: the
    // count at 4, the first record's worth at 50.
    // The dearest item of the sheet is worth 2700; the top grade adds 1200 and the mixer's
    // imbuings at most 500, 300 and 500.
    constexpr int WORTH_MOST = 2700 + 1200 + 500 + 300 + 500;
    const struct {
        const char* file;
        std::function<void(const std::string&)> put;
        bool loads;
    } cases[] = {
        {"savename", [](const std::string& p) { Put_Int(p, 1122, 25); }, true},
        {"savename", [](const std::string& p) { Put_Int(p, 1122, 26); }, false},
        {"savename", [](const std::string& p) { Put_Int(p, 1122 + 4 * 99, -1); }, true},
        {"savename", [](const std::string& p) { Put_Int(p, 1122 + 4 * 99, -2); }, false},
        {"savename", [](const std::string& p) { Put_Int(p, 1122, 33554433); }, false},
        {"savename", [](const std::string& p) { Put_Int(p, 98 + 4 * 255, 1); }, true},
        {"savename", [](const std::string& p) { Put_Int(p, 98, 2); }, false},
        {"savename", [](const std::string& p) { Put_Int(p, 1522 + 4 * 48, 2); }, false},
        {"savename", [](const std::string& p) { Put_Int(p, 1522, -1); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 0, 0); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 0, 255); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 3, 8); }, true},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 3, 9); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 3, 0); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 6, 2); }, true},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 6, 3); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 6, 33); }, false},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 7, 2); }, true},
        {"home.ent", [](const std::string& p) { Put_Byte(p, 7, 3); }, false},
        {"home.ent", [](const std::string& p) { Put_Int(p, 8, 21); }, false},
        {"home.ent", [](const std::string& p) { Put_Int(p, 8, 50334349); }, false},
        {"home.ent", [](const std::string& p) { Put_Int(p, 13, 19999); }, true},
        {"home.ent", [](const std::string& p) { Put_Int(p, 13, 20000); }, false},
        {"home.map", [](const std::string& p) { Put_Byte(p, 62, 6); }, true},
        {"home.map", [](const std::string& p) { Put_Byte(p, 62, 2); }, false},
        {"home.map", [](const std::string& p) { Put_Byte(p, 62, 4); }, false},
        {"home.map", [](const std::string& p) { Put_Byte(p, 63, 148); }, true},
        {"home.map", [](const std::string& p) { Put_Byte(p, 63, 149); }, false},
        {"home.map", [](const std::string& p) { Put_Byte(p, 64, 220); }, true},
        {"home.map", [](const std::string& p) { Put_Byte(p, 64, 221); }, false},
        {"home.map", [](const std::string& p) { Put_Short(p, 65, 255); }, true},
        {"home.map", [](const std::string& p) { Put_Short(p, 65, 256); }, false},
        {"home.map", [](const std::string& p) { Put_Short(p, 65, 32768); }, false},
        {"home.map", [](const std::string& p) { Put_Byte(p, 67, 90); }, true},
        {"home.map", [](const std::string& p) { Put_Byte(p, 67, 91); }, false},
        {"char", [](const std::string& p) { Put_Int(p, 720, 8); }, true},
        {"char", [](const std::string& p) { Put_Int(p, 720, 9); }, false},
        {"char", [](const std::string& p) { Put_Int(p, 758, 26); }, true},
        {"char", [](const std::string& p) { Put_Int(p, 758, 27); }, false},
        {"char", [](const std::string& p) { Put_Int(p, 780, 239); }, true},
        {"char", [](const std::string& p) { Put_Int(p, 780, 240); }, false},
        {"char", [](const std::string& p) { Put_Int(p, 784, WORTH_MOST); }, true},
        {"char", [](const std::string& p) { Put_Int(p, 784, WORTH_MOST + 1); }, false},
        {"char", [](const std::string& p) { Put_Int(p, 784, -1); }, false},
        {"farwick.mer", [](const std::string& p) { Put_Int(p, 50, WORTH_MOST); }, true},
        {"farwick.mer", [](const std::string& p) { Put_Int(p, 50, WORTH_MOST + 1); }, false},
        {"farwick.mer", [](const std::string& p) { Put_Int(p, 4, 70); }, false},
        {"farwick.mer", [](const std::string& p) { qvtest::WriteFile(p, ""); }, false},
        {"farwick.mer", [](const std::string& p) { sfs::resize_file(p, sfs::file_size(p) / 2); }, false},
        {"farwick.mer", [](const std::string& p) { qvtest::WriteFile(p, std::string(sfs::file_size(p), '\0')); },
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        Old_Slot(2);
        c.put(Slot(2) + "/" + c.file);
        if (c.loads)
            EXPECT_EQ(Load_Slot(2), 1) << "case " << n << ", " << c.file;
        else
            qvtest::Expect_Refused(2, "case " + std::to_string(n), Damaged(c.file));
    }
}

} // namespace
