// The "pak" protocol through the stream layer, and the typed loaders of an entry.
#include "platform/pixmap.h"
#include "resources/pak_stream_factory.h"
#include "tests/resources/pak_fixture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

using namespace qvtest;

// Registers "pak" over a folder for one test and takes it away again.
class PakProtocol : public ::testing::Test {
protected:
    // Call this at most once in a test: factory_ keeps one registration, so TearDown would not
    // take away an earlier one. A failed ASSERT here leaves only this helper, and the test body
    // carries on after it.
    void Serve(const std::string& root, const std::string& protocol = "pak") {
        factory_ = qv::RegisterPakFileStream(qv::TPakFileManager::Create(root, ".pak"), protocol);
        ASSERT_NE(factory_, nullptr);
    }
    // Runs after a failed assertion too, so the protocol does not stay registered for the tests
    // that follow. The pointer is null when Serve was not called or its registration failed.
    void TearDown() override {
        if (factory_) plat::UnregisterStreamFactory(factory_);
    }
    // Turns a refused stream into "(none)" so that it can be compared like any content. An entry
    // that opens but holds no bytes would read as "" instead.
    std::string ReadUrl(const std::string& url) {
        auto s = plat::ReadStream(url);
        return s ? S(plat::ReadAll(*s)) : "(none)";
    }
    TempDir dir_;
    std::shared_ptr<qv::TPakFileStreamFactory> factory_;
};

TEST_F(PakProtocol, OpensEntriesByNameInAnyCase) {
    // The second entry has an empty name, which is what the bare address "pak::" asks for further
    // down.
    WriteFile(dir_ / "gfx.pak", S(Pak({{"Iso_Mousemap.png", "mouse"}, {"", "nameless"}})));
    // A loose file in a subfolder of the root must be served next to the entries packed in
    // gfx.pak.
    WriteFile(dir_ / "ui/panel.png", "panel");
    Serve(dir_.Path());
    // The first three rows vary the letter case of the protocol and the entry name separately and
    // together. The last one uses "pakx", which begins with "pak" but must not be taken for it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pak::iso_mousemap.png", "mouse"},
        {"PAK::ISO_MOUSEMAP.PNG", "mouse"},
        {"Pak::Iso_Mousemap.png", "mouse"},
        {"pak::ui/panel.png", "panel"},
        {"pak::", "nameless"},
        {"pak::missing.png", "(none)"},
        {"pakx::iso_mousemap.png", "(none)"},
    };
    for (const auto& [url, content] : cases) EXPECT_EQ(ReadUrl(url), content) << url;
}

TEST_F(PakProtocol, WritingIsRefused) {
    WriteFile(dir_ / "a.txt", "keep");
    Serve(dir_.Path());
    EXPECT_EQ(plat::WriteStream("pak::a.txt"), nullptr);
    EXPECT_EQ(plat::OpenStream("pak::a.txt", true, true), nullptr);
    // Asking the factory directly shows that it refuses by itself, whatever the stream layer does
    // before calling it.
    EXPECT_EQ(factory_->CreateStream("pak::a.txt", "pak", "a.txt", true, true), nullptr);
    // The refused attempts must neither empty the file nor stop it from being read.
    EXPECT_EQ(ReadUrl("pak::a.txt"), "keep");
}

TEST_F(PakProtocol, TwoStreamsOnOneEntryKeepTheirOwnPositions) {
    WriteFile(dir_ / "a.bin", "0123456789");
    Serve(dir_.Path());
    auto s1 = plat::ReadStream("pak::a.bin");
    // The other letter case must reach the same entry, so the two streams really compete for one
    // set of bytes.
    auto s2 = plat::ReadStream("pak::A.BIN");
    ASSERT_TRUE(s1 && s2);
    char buf[4] = {};
    ASSERT_EQ(s1->Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    // Four bytes have been taken from s1 by now. A position kept in the entry rather than in the
    // stream would show 4 here.
    EXPECT_EQ(s2->Pos(), 0);
    ASSERT_EQ(s2->Read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "01");
    EXPECT_EQ(s1->Pos(), 4);
    // Both share the entry's bytes: nothing was copied.
    const auto m1 = std::dynamic_pointer_cast<plat::MemoryStream>(s1);
    // The next line dereferences m1, so a stream of another type has to stop the test here.
    ASSERT_NE(m1, nullptr);
    // Comparing shared pointers compares addresses, so a copy with equal bytes would fail.
    EXPECT_EQ(m1->Data(), factory_->PakMan->GetItem("a.bin")->Data);
}

TEST_F(PakProtocol, OtherProtocolNamesAndNullManager) {
    WriteFile(dir_ / "a.txt", "a");
    Serve(dir_.Path(), "res");
    EXPECT_EQ(ReadUrl("res::a.txt"), "a");
    // A null manager yields no factory, and the next line shows that the name was not registered
    // either.
    EXPECT_EQ(qv::RegisterPakFileStream(nullptr, "nullpak"), nullptr);
    EXPECT_EQ(ReadUrl("nullpak::a.txt"), "(none)");
    // This factory has no PakMan. Its protocol is set to match the request, so the null result
    // comes from the missing manager and not from a wrong name.
    qv::TPakFileStreamFactory empty;
    empty.Protocoll = "pak";
    EXPECT_EQ(empty.CreateStream("pak::a.txt", "pak", "a.txt", true, false), nullptr);
}

TEST(PakItem, TextHonoursByteOrderMarks) {
    // Marked text is turned into one byte per character: C3 A9 after the UTF-8 mark becomes E9,
    // and the three bytes of E2 82 AC become a single "?". The literals are split because a hex
    // escape swallows every hex digit after it, so "\xBF" followed directly by "caf" would be read
    // as one escape. The last row holds only two bytes of the UTF-8 mark, so it counts as plain
    // bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\xE9"},
        {std::string("\xFF\xFE"
                     "a\0\xE9\0",
                     6),
         "a\xE9"},
        {std::string("\xFE\xFF"
                     "\0a\0b",
                     6),
         "ab"},
        {"\xFF\xFE"
         "\x3D\xD8\x00\xDE",
         "?"}, // one character beyond Latin-1
        {"\xEF\xBB\xBF"
         "\xE2\x82\xAC!",
         "?!"},                                               // the euro sign
        {"plain \xE9\xEF\xBB\xBF", "plain \xE9\xEF\xBB\xBF"}, // no mark at the start: bytes as they are
        {"\xEF\xBB", "\xEF\xBB"},
    };
    for (const auto& [bytes, text] : cases) {
        qv::TPakItem item;
        item.Data = std::make_shared<const plat::Bytes>(B(bytes));
        EXPECT_EQ(item.GetText(), text);
    }
}

TEST(PakItem, LoadersShareOrDecodeTheBytes) {
    qv::TPakItem item;
    item.Name = "Red.png";
    auto pm = plat::CreatePixmap(4, 2);
    for (auto& p : pm->pixels) p = 0xFFFF0000;
    item.Data = std::make_shared<const plat::Bytes>(plat::EncodePNG(*pm));
    EXPECT_EQ(item.ToString(), "Red.png");
    // The binary and bank loaders hand out the entry's own pointer, while GetString gives the
    // still encoded PNG bytes as a string.
    EXPECT_EQ(item.GetBinary(), item.Data);
    EXPECT_EQ(item.GetBank(), item.Data);
    EXPECT_EQ(item.GetString(), S(*item.Data));

    const auto decoded = item.GetPixmap();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 4);
    // Pixel (3, 1) is the last of the 4 by 2 picture. PNG is lossless, so the colour must come
    // back exactly.
    EXPECT_EQ(plat::ReadPixel(*decoded, 3, 1), 0xFFFF0000u);
    // Two cells of 2 by 2 fill the picture's width of 4 exactly. A third cell would need a width
    // of 6, which is why the call with 3 gives null.
    const auto strip = item.GetAnimImage(2, 2, 0, 2, 0);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->frames, 2);
    EXPECT_EQ(item.GetAnimImage(2, 2, 0, 3, 0), nullptr); // more cells than the picture holds
    EXPECT_NE(item.GetImage(0), nullptr);

    qv::TPakItem junk;
    // Bytes that no decoder knows must give null from each loader, not an exception or an empty
    // object.
    junk.Data = std::make_shared<const plat::Bytes>(B("not a picture or a sound"));
    EXPECT_EQ(junk.GetPixmap(), nullptr);
    EXPECT_EQ(junk.GetImage(0), nullptr);
    EXPECT_EQ(junk.GetSound(0), nullptr);
    EXPECT_EQ(junk.GetImageFont(12, 0), nullptr);
    EXPECT_EQ(qv::TPakItem().GetImageFont(12, 0), nullptr);    // empty entry
    // The font loads above failed, so a failed load must not leave this protocol registered.
    EXPECT_EQ(plat::ReadStream("qv-pakitem-font::"), nullptr); // the private protocol is gone again
}

} // namespace
