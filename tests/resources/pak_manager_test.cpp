// The archive manager: which archives and loose files make up the name space, and which
// of two equal names wins.
#include "resources/pakfile_manager.h"
#include "tests/resources/pak_fixture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace qvtest;

// "(none)" keeps a missing item apart from an entry that is present but empty.
std::string Served(const qv::TPakFileManager& man, const std::string& name) {
    const auto item = man.GetItem(name);
    return item ? S(*item->Data) : "(none)";
}

TEST(PakManager, LooseFilesOverArchiveEntriesInAnyCase) {
    TempDir dir;
    WriteFile(dir / "gfx.pak", S(Pak({{"Tiles.PNG", "archive"}, {"only.png", "packed"}})));
    WriteFile(dir / "tiles.png", "loose");
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    for (const char* name : {"TILES.png", "tiles.png", "Tiles.PNG"}) EXPECT_EQ(Served(*man, name), "loose") << name;
    EXPECT_EQ(Served(*man, "ONLY.PNG"), "packed");
    EXPECT_EQ(man->GetItem("only.png")->Name, "only.png");
    EXPECT_EQ(man->GetItem("tiles.png")->VarType, qv::VARTYPE_IMAGE);
    EXPECT_EQ(man->Path, std::filesystem::canonical(dir.Path()).string());
}

TEST(PakManager, LaterArchiveOverEarlierAndLaterEntryOverEarlier) {
    TempDir dir;
    // Two names that differ only in case share one slot of the map: x.png and X.PNG, dup and DUP
    // leave the two names counted at the end. The later one put in replaces the earlier, within an
    // archive as between archives, even when their versions differ.
    WriteFile(dir / "a.pak", S(Pak({{"x.png", "from a"}, {"dup", "first"}, {"DUP", "second"}})));
    WriteFile(dir / "b.pak", S(Pak({{"X.PNG", "from b"}}, qv::pakwriter::PakVersion::V1)));
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    EXPECT_EQ(Served(*man, "x.png"), "from b"); // the listing gives b.pak after a.pak
    EXPECT_EQ(Served(*man, "dup"), "second");
    EXPECT_EQ(man->Map.size(), 2u);
}

TEST(PakManager, NamesOfLooseFilesAndWhatIsNotAnArchive) {
    TempDir dir;
    WriteFile(dir / "gfx.pak", S(Pak({{"in_root.png", "r"}})));
    WriteFile(dir / "ui/a.png", "ui");
    // An archive below the root is neither opened nor served as a loose file, so both data/old.pak
    // and the entry within it are unknown.
    WriteFile(dir / "data/old.pak", S(Pak({{"hidden.png", "h"}})));
    WriteFile(dir / "old.pak/inside.png", "i"); // a folder ending in .pak is not entered
    WriteFile(dir / "CAPS.PAK", S(Pak({{"caps_entry", "c"}})));
    WriteFile(dir / ".hidden", "dot");
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");

    // Lookup forgives a difference in case but not in form: a name must be the whole path from the
    // root with forward slashes, without a leading slash or space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ui/a.png", "ui"},         {"UI/A.PNG", "ui"},       {"a.png", "(none)"},
        {"/ui/a.png", "(none)"},    {"ui\\a.png", "(none)"},  {"hidden.png", "(none)"},
        {"data/old.pak", "(none)"}, {"inside.png", "(none)"}, {"old.pak/inside.png", "(none)"},
        {"caps_entry", "(none)"},   {".hidden", "dot"},       {"in_root.png", "r"},
        {" ui/a.png", "(none)"},
    };
    for (const auto& [name, served] : cases) EXPECT_EQ(Served(*man, name), served) << name;
    // A capitalised ending is no archive: the file is a loose entry of kind 0.
    ASSERT_NE(man->GetItem("caps.pak"), nullptr);
    EXPECT_EQ(man->GetItem("caps.pak")->Name, "CAPS.PAK");
    EXPECT_EQ(man->GetItem("caps.pak")->VarType, qv::VARTYPE_BINARY);
}

TEST(PakManager, EmptyEndingTriesEveryRootFileAsArchive) {
    TempDir dir;
    WriteFile(dir / "one", S(Pak({{"e", "entry"}})));
    // This file lies below the root, so like data/old.pak above it is neither read as an archive
    // nor served, and the map holds just the entry e.
    WriteFile(dir / "sub/loose", "x");
    const auto man = qv::TPakFileManager::Create(dir.Path(), "");
    EXPECT_EQ(Served(*man, "e"), "entry");
    EXPECT_EQ(Served(*man, "one"), "(none)");
    EXPECT_EQ(man->Map.size(), 1u);
}

// An unknown name is no error here. GetBinary gives empty data rather than null and the two text
// calls give an empty string, so callers need no null check for these; the other getters give
// null.
TEST(PakManager, EmptyOrMissingRootAndUnknownNames) {
    TempDir dir;
    for (const std::string& root : {dir.Path(), dir / "missing"}) {
        const auto man = qv::TPakFileManager::Create(root, ".pak");
        ASSERT_NE(man, nullptr);
        EXPECT_TRUE(man->Map.empty());
        ASSERT_NE(man->GetBinary("x"), nullptr);
        EXPECT_TRUE(man->GetBinary("x")->empty());
        EXPECT_EQ(man->GetText("x"), "");
        EXPECT_EQ(man->GetString("x"), "");
        EXPECT_EQ(man->GetBank("x"), nullptr);
        EXPECT_EQ(man->GetStream("x"), nullptr);
        EXPECT_EQ(man->GetPixmap("x"), nullptr);
        EXPECT_EQ(man->GetImage("x", 0), nullptr);
        EXPECT_EQ(man->GetAnimImage("x", 1, 1, 0, 1, 0), nullptr);
        EXPECT_EQ(man->GetImageFont("x", 12, 0), nullptr);
        EXPECT_EQ(man->GetSound("x", 0), nullptr);
        EXPECT_EQ(man->GetAudioSample("x"), nullptr);
    }
}

TEST(PakManager, EmptyPathIsTheCurrentFolder) {
    TempDir dir;
    WriteFile(dir / "here.txt", "here");
    const std::string old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const auto man = qv::TPakFileManager::Create("", ".pak");
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow. Doing so before the lookup also shows that the manager no longer depends on it once
    // Create has returned.
    std::filesystem::current_path(old);
    EXPECT_EQ(Served(*man, "here.txt"), "here");
}

TEST(PakManager, ABrokenArchiveEndsTheLoad) {
    TempDir dir;
    // The length 8 keeps the zero bytes: the magic and a whole version 2. As the version can be
    // read but is not supported, the error is TPakError and not the stream's read failure.
    WriteFile(dir / "gfx.pak", std::string("!PAK\x02\x00\x00\x00", 8));
    EXPECT_THROW(qv::TPakFileManager::Create(dir.Path(), ".pak"), qv::TPakError);
}

TEST(PakManager, AGameFolderWithTheTwoArchivesOfTheOverflowIsRefused) {
    // Whichever of the two the listing gives first ends the load with its own error; the
    // second, read after the first on its own, has its own too.
    TempDir dir;
    WriteFile(dir / "a.pak", S(TrailingBytesPak()));
    WriteFile(dir / "b.pak", S(CutStoredPak()));
    WriteFile(dir / "data/x.txt", "x");
    EXPECT_THROW(qv::TPakFileManager::Create(dir.Path(), ".pak"), qv::TPakError);
    // Alone in a folder, each archive must raise an error that carries its own path, which the
    // pair cannot show because the load stops at the first.
    for (const char* name : {"a.pak", "b.pak"}) {
        TempDir one;
        WriteFile(one / name, ReadFileText(dir / name));
        try {
            qv::TPakFileManager::Create(one.Path(), ".pak");
            ADD_FAILURE() << name << " was read";
        } catch (const qv::TPakError& e) {
            EXPECT_NE(std::string(e.what()).find(one / name), std::string::npos) << e.what();
        }
    }
}

TEST(PakManager, ReloadForgetsRemovedFilesAndLoadPakFileAddsOver) {
    TempDir dir;
    WriteFile(dir / "a.txt", "a");
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    std::filesystem::remove(dir / "a.txt");
    WriteFile(dir / "b.txt", "b");
    EXPECT_EQ(Served(*man, "a.txt"), "a"); // nothing is watched
    // Reload takes the name space from the folder as it now is, so the name of a removed file goes
    // as well as a new one coming in.
    man->Reload();
    EXPECT_EQ(Served(*man, "a.txt"), "(none)");
    EXPECT_EQ(Served(*man, "b.txt"), "b");

    TempDir other;
    WriteFile(other / "extra.pak", S(Pak({{"B.TXT", "packed b"}})));
    // Here the archive wins over the loose b.txt, the reverse of the order in Create: what is
    // added last replaces the name. A missing archive adds nothing and raises no error.
    man->LoadPakFile(other / "extra.pak");
    man->LoadPakFile(other / "missing.pak");
    EXPECT_EQ(Served(*man, "b.txt"), "packed b");
}

TEST(PakManager, FolderLinkLoopIsNotFollowed) {
    TempDir dir;
    WriteFile(dir / "data/map.map", "m");
    // One link names the root and the other goes up with "..", and both lead back to the root; a
    // walk that entered either would find data again inside it, without end.
    std::filesystem::create_directory_symlink(dir.Path(), dir / "data/loop");
    std::filesystem::create_directory_symlink("..", dir / "data/up");
    std::filesystem::create_symlink(dir / "data/map.map", dir / "linked.map"); // a link to a file is read
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    EXPECT_EQ(Served(*man, "data/map.map"), "m");
    EXPECT_EQ(Served(*man, "linked.map"), "m");
    EXPECT_EQ(Served(*man, "data/loop/data/map.map"), "(none)");
    EXPECT_EQ(man->Map.size(), 2u);
}

TEST(PakManager, LargeFilesAndStoredEntriesComeBackWhole) {
    // Sizes about the reader's pieces (256 KiB for loose files, stored blocks of under 64 KiB)
    // and an empty file, of noise as the inside of a picture looks, which the writer stores
    // at level 0 in many blocks; any misplaced or lost piece shows.
    TempDir dir;
    std::vector<std::pair<std::string, std::string>> packed;
    std::vector<std::string> contents;
    // The seed runs on from file to file, so the contents differ and a swapped file shows too.
    std::uint32_t seed = 7;
    // The sizes sit just under, at and over the piece sizes: 65535 is the most a stored block's
    // 16-bit length can state, and 262144 is 256 KiB.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{262143},
          std::size_t{262144}, std::size_t{262145}, std::size_t{700001}}) {
        std::string c(size, '\0');
        for (char& ch : c) {
            seed = seed * 1103515245u + 12345u;
            ch = static_cast<char>(seed >> 23);
        }
        WriteFile(dir / ("loose" + std::to_string(size) + ".wav"), c);
        packed.emplace_back("packed" + std::to_string(size) + ".png", c); // pictures are stored at level 0
        // c is moved only here, after the loose file and the packed copy have been made from it.
        contents.push_back(std::move(c));
    }
    WriteFile(dir / "gfx.pak", S(Pak(packed)));
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    for (std::size_t k = 0; k < contents.size(); ++k) {
        const std::string n = std::to_string(contents[k].size());
        // Compared inside EXPECT_TRUE so that a failure prints the size and not up to 700001 bytes
        // of noise.
        EXPECT_TRUE(Served(*man, "loose" + n + ".wav") == contents[k]) << n;
        EXPECT_TRUE(Served(*man, packed[k].first) == contents[k]) << n;
    }
}

TEST(PakManager, UnreadableLooseFileIsSkipped) {
    TempDir dir;
    WriteFile(dir / "good.txt", "good");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling.png");
    WriteFile(dir / "locked.txt", "secret");
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
    ASSERT_EQ(mkfifo((dir / "pipe.wav").c_str(), 0600), 0); // opening it would wait for a writer
    // The capture has to start before Create, as the skipped files are reported on stderr during
    // the load. One unreadable file must cost only itself: good.txt is still served.
    testing::internal::CaptureStderr();
    const auto man = qv::TPakFileManager::Create(dir.Path(), ".pak");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Served(*man, "good.txt"), "good");
    EXPECT_EQ(Served(*man, "dangling.png"), "(none)");
    EXPECT_NE(err.find("dangling.png"), std::string::npos) << err;
    EXPECT_EQ(Served(*man, "pipe.wav"), "(none)");
    EXPECT_NE(err.find("pipe.wav"), std::string::npos) << err;
    if (geteuid() != 0) { // root reads any file
        EXPECT_EQ(Served(*man, "locked.txt"), "(none)");
        EXPECT_NE(err.find("locked.txt"), std::string::npos) << err;
    }
}

} // namespace
