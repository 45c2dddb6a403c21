// The archive reader: both versions, names, sizes, and every way an archive can be broken.
#include "resources/pak_vartype.h"
#include "resources/pakfile.h"
#include "tests/resources/pak_fixture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace {

using namespace qvtest;
using qv::pakwriter::PakVersion;

// Puts the exception's type in front of its message, so one string comparison checks both. An
// exception of another type passes through and fails the test.
std::string ErrorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const qv::TPakError& e) {
        return std::string("TPakError: ") + e.what();
    } catch (const plat::StreamReadError& e) {
        return std::string("StreamReadError: ") + e.what();
    }
    return "no error";
}

TEST(PakFormat, BothVersionsReadBackWhatTheWriterPacked) {
    // The length 3 keeps the leading zero byte, which would otherwise end the string at once.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"gfx/Tiles.PNG", std::string(3000, 'x') + "end"}, {"b.dat", std::string("\0\1\xff", 3)}, {"empty.txt", ""}};
    for (auto v : {PakVersion::V1, PakVersion::V1_1}) {
        const auto items = ReadPak(Pak(entries, v));
        ASSERT_EQ(items.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(items[k]->Name, entries[k].first);
            EXPECT_EQ(S(*items[k]->Data), entries[k].second);
        }
        EXPECT_EQ(items[0]->VarType, qv::VARTYPE_IMAGE);
        EXPECT_EQ(items[2]->VarType, qv::VARTYPE_TEXT);
        EXPECT_TRUE(items[2]->Data->empty()); // a real size of 0 gives empty data
    }
}

TEST(PakFormat, CountZeroGivesNoEntries) {
    EXPECT_TRUE(ReadPak(Pak({}, PakVersion::V1)).empty());
    EXPECT_TRUE(ReadPak(Pak({}, PakVersion::V1_1)).empty());
}

// The version is one 32-bit integer with the major number in its low half and the minor in its
// high half: 65537 is 0x00010001, version 1.1, and 0x00020001 reads as 1.2. Both halves are
// unsigned, so -1 prints as 65535.65535. The cases with a wrong magic carry a supported version,
// so the magic alone can cause their error.
TEST(PakFormat, MagicAndVersion) {
    struct Case {
        std::string head;
        std::int64_t version;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"PAK!", 1, "TPakError: TPakFile::Invalid pak file"},
        {"!pak", 1, "TPakError: TPakFile::Invalid pak file"},
        {"KAP!", 65537, "TPakError: TPakFile::Invalid pak file"},
        {"!PAK", 2, "TPakError: TPakFile::Unsupported pakfile version 2.0"},
        {"!PAK", 0x00020001, "TPakError: TPakFile::Unsupported pakfile version 1.2"},
        {"!PAK", 0x00010000, "TPakError: TPakFile::Unsupported pakfile version 0.1"},
        {"!PAK", -1, "TPakError: TPakFile::Unsupported pakfile version 65535.65535"},
        {"!PAK", 1, "no error"},
        {"!PAK", 65537, "no error"},
    };
    for (const auto& c : cases) {
        Raw r;
        r.Put(B(c.head)).Int(c.version).Int(0);
        // Version 1.1 has two more header integers, the table's compressed and real sizes. A table
        // of no records is still a zlib stream of a few bytes, so its compressed size is not 0
        // while its real size is.
        if (c.version == 65537) r.Int(static_cast<std::int64_t>(Z("").size())).Int(0).Put(Z(""));
        EXPECT_EQ(ErrorText([&] { ReadPak(r.Get()); }), c.error) << c.head << " " << c.version;
    }
}

// Only the ends are trimmed: the two spaces inside the third name stay, and a field of nothing but
// zeros gives an empty name. Bytes such as 0xe9 need an unsigned comparison, because as a signed
// char 0xe9 is -23 and would count as 32 or less.
TEST(PakFormat, NamesAreTrimmedOfCodesUpTo32) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string("  a.png") + std::string(20, '\0'), "a.png"},
        {std::string(10, '\0'), ""},
        {"\t\r\n\x01 inner  space \x1f ", "inner  space"},
        {"\xe9t\xe9", "\xe9t\xe9"}, // bytes above 127 are characters, not padding
    };
    for (const auto& [field, name] : cases) {
        Raw v1;
        v1.Header(qv::PAK_VERSION_1).Int(1);
        V1Entry(v1, field, 0, Z("d"), 1);
        EXPECT_EQ(ReadPak(v1.Get())[0]->Name, name);

        // A table record holds four integers (compressed size, offset, real size, kind) and a
        // 256-byte name, 16 + 256 = 272 bytes; hence the table's real size of 272 here and 544 for
        // two records.
        const auto table = TableBytes({{static_cast<std::int64_t>(Z("d").size()), 0, 1, 0, field}});
        EXPECT_EQ(ReadPak(V11(1, Z(table), 272, {Z("d")}))[0]->Name, name);
    }
}

// The reader takes the blocks one after another by their compressed sizes. The offsets 999999 and
// -4 lie outside the file, so using either one would fail. The kind comes from the record too: by
// its name, "a" would be of kind 0.
TEST(PakFormat, TableOffsetsAreIgnoredAndKindsKept) {
    const Bytes a = Z("first"), b = Z("second");
    const auto table = TableBytes({{static_cast<std::int64_t>(a.size()), 999999, 5, 77, "a"},
                                   {static_cast<std::int64_t>(b.size()), -4, 6, -3, "b"}});
    const auto items = ReadPak(V11(2, Z(table), 544, {a, b}));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(S(*items[0]->Data), "first");
    EXPECT_EQ(S(*items[1]->Data), "second");
    EXPECT_EQ(items[0]->VarType, 77);
    EXPECT_EQ(items[1]->VarType, -3);
}

// The reader drops nothing, neither an equal name nor one that differs in case; choosing a winner
// is left to the manager, where the later entry wins.
TEST(PakFormat, TwoEntriesOfOneNameBothKept) {
    const auto items = ReadPak(Pak({{"x.png", "one"}, {"X.png", "two"}, {"x.png", "three"}}));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(S(*items[0]->Data), "one");
    EXPECT_EQ(S(*items[2]->Data), "three");
}

TEST(PakFormat, DataIsExactlyTheRealSize) {
    // A stream that ends early leaves a zero tail; one that runs on within the buffer
    // (real + real/2 + 12) is cut to the real size.
    struct Case {
        std::string content;
        std::int64_t real;
        std::string data;
    };
    // For a real size of 4, the ten letters fit the 18-byte buffer and are cut to "abcd". One byte
    // more than the buffer, 19, is refused in BrokenArchivesAreRefusedNamingArchiveAndEntry.
    const std::vector<Case> cases = {
        {"abc", 6, std::string("abc\0\0\0", 6)},
        {"abcdefghij", 4, "abcd"},
        {std::string(18, 'q'), 4, "qqqq"}, // 18 = 4 + 2 + 12, the whole buffer
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        Raw v1;
        v1.Header(qv::PAK_VERSION_1).Int(1);
        V1Entry(v1, "e", 0, Z(c.content), c.real);
        EXPECT_EQ(S(*ReadPak(v1.Get())[0]->Data), c.data) << c.content;
    }
}

TEST(PakFormat, StoredBlocksReadAsZlibReadsThem) {
    // Hand-made zlib streams of stored blocks (78 01, then per block its head byte, LEN and
    // ~LEN little-endian, the bytes; then Adler-32 big-endian: "abc" sums to 02 4d 01 27).
    // Whole and right, they give their bytes; anything wrong is the same error zlib gives.
    const std::string bad = "is not valid zlib data";
    struct Case {
        const char* what;
        Bytes block;
        std::int64_t real;
        std::string data; // or the error's words
    };
    const Bytes head = {0x78, 0x01};
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    // The head byte's lowest bit marks the last block: 01 is last, 00 has more to follow. The
    // length 3 is 03 00 and its complement fc ff.
    const Bytes one = {0x01, 0x03, 0x00, 0xfc, 0xff, 'a', 'b', 'c'};
    const Bytes first = {0x00, 0x02, 0x00, 0xfd, 0xff, 'a', 'b'}, last = {0x01, 0x01, 0x00, 0xfe, 0xff, 'c'};
    // Adler-32 of "abc": the low sum is 1 + 97 + 98 + 99 = 295 = 0x0127, the high one 98 + 196 +
    // 295 = 589 = 0x024d.
    const Bytes sum = {0x02, 0x4d, 0x01, 0x27}, wrong = {0x02, 0x4d, 0x01, 0x28};
    // The header 78 20 sets the flag for a preset dictionary while its own check still holds
    // (0x7820 is 992 times 31), so the dictionary is the reason for that refusal. With a real size
    // of 2 the buffer has 2 + 1 + 12 = 15 bytes, so "abc" fits and is cut.
    const std::vector<Case> cases = {
        {"one block", cat({head, one, sum}), 3, "abc"},
        {"two blocks", cat({head, first, last, sum}), 3, "abc"},
        {"an empty last block", cat({head, first, {0x00, 0x01, 0x00, 0xfe, 0xff, 'c'}, {0x01, 0, 0, 0xff, 0xff}, sum}),
         3, "abc"},
        {"bytes after the checksum", cat({head, one, sum, {0x55}}), 3, "holds bytes after its zlib stream ends"},
        {"ends before the real size", cat({head, one, sum}), 5, std::string("abc\0\0", 5)},
        {"runs past the real size", cat({head, one, sum}), 2, "ab"},
        {"wrong checksum", cat({head, one, wrong}), 3, bad},
        {"no checksum", cat({head, one}), 3, bad},
        {"lengths disagree", cat({head, {0x01, 0x03, 0x00, 0xfc, 0xfe, 'a', 'b', 'c'}, sum}), 3, bad},
        {"no last block", cat({head, first}), 3, bad},
        {"a block past the end", cat({head, {0x01, 0x04, 0x00, 0xfb, 0xff, 'a', 'b', 'c'}}), 4, bad},
        {"a preset dictionary", cat({{0x78, 0x20}, one, sum}), 3, bad},
    };
    for (const auto& c : cases) {
        for (auto v : {qv::PAK_VERSION_1, qv::PAK_VERSION_1_1}) {
            Bytes pak;
            if (v == qv::PAK_VERSION_1) {
                Raw v1;
                v1.Header(v).Int(1);
                V1Entry(v1, "e", 0, c.block, c.real);
                pak = v1.Get();
            } else {
                pak = V11(1, Z(TableBytes({{static_cast<std::int64_t>(c.block.size()), 0, c.real, 0, "e"}})), 272,
                          {c.block});
            }
            std::string got;
            const std::string err = ErrorText([&] { got = S(*ReadPak(pak)[0]->Data); });
            if (err == "no error")
                EXPECT_EQ(got, c.data) << c.what;
            else
                EXPECT_NE(err.find(c.data), std::string::npos) << c.what << ": " << err;
        }
    }
}

TEST(PakFormat, BrokenArchivesAreRefusedNamingArchiveAndEntry) {
    TempDir dir;
    const Bytes good = Z("hello world");
    Bytes flipped = good;
    // 0x78 becomes 0x2d, whose low four bits give method 13 in place of 8, the one zlib knows.
    flipped[0] ^= 0x55; // the zlib header
    Bytes bad_sum = good;
    // The last four bytes are the Adler-32 sum, so here the text inflates whole and just the check
    // at the end fails.
    bad_sum.back() ^= 1;
    // Three of the four checksum bytes go. All eleven characters can still inflate, so the reader
    // has to insist on the stream's end, not merely on enough output.
    const Bytes cut(good.begin(), good.end() - 3);
    const auto n = [](const Bytes& b) { return static_cast<std::int64_t>(b.size()); };

    const auto v1 = [](std::int64_t count, const std::function<void(Raw&)>& body) {
        Raw r;
        r.Header(qv::PAK_VERSION_1).Int(count);
        body(r);
        return r.Get();
    };
    // The stated size is passed apart from the block, so that a head can disagree with the bytes
    // that follow it.
    const auto v1_entry = [&](const Bytes& block, std::int64_t c, std::int64_t real) {
        return v1(1, [&](Raw& r) { r.Name("pic.png", 52).Int(2).Int(c).Int(real).Put(block); });
    };
    const auto v11_one = [&](const Bytes& block, std::int64_t c, std::int64_t real) {
        const auto table = TableBytes({{c, 0, real, 2, "pic.png"}});
        return V11(1, Z(table), 272, {block});
    };
    const Bytes one_table = Z(TableBytes({{n(good), 0, 11, 0, "pic.png"}}));

    struct Case {
        const char* what;
        Bytes bytes;
        std::string expect; // a part of the error text
    };
    // An empty block is refused even for a real size of 0, because zlib's stream for no data still
    // has a header and a checksum. The 19 letters q are one more than the buffer for a real size
    // of 4 takes (4 + 2 + 12 = 18). Deflate yields at most about 1032 bytes for each compressed
    // byte, so a block this small cannot hold 2000000000.
    const std::vector<Case> cases = {
        {"v1 negative count", v1(-1, [](Raw&) {}), "negative entry count -1"},
        {"v1 huge count", v1(100000000, [](Raw&) {}), "entry count 100000000 is more than the file can hold"},
        {"v1 flipped block", v1_entry(flipped, n(flipped), 11), "entry \"pic.png\" is not valid zlib data"},
        {"v1 bad checksum", v1_entry(bad_sum, n(bad_sum), 11), "entry \"pic.png\" is not valid zlib data"},
        {"v1 block cut short", v1_entry(cut, n(cut), 11), "entry \"pic.png\" is not valid zlib data"},
        {"v1 not zlib", v1_entry(B("plain text!"), 11, 11), "entry \"pic.png\" is not valid zlib data"},
        {"v1 empty block", v1_entry({}, 0, 0), "entry \"pic.png\" is not valid zlib data"},
        {"v1 inflates past its buffer", v1_entry(Z(std::string(19, 'q')), n(Z(std::string(19, 'q'))), 4),
         "entry \"pic.png\" inflates to more than its real size allows"},
        {"v1 negative size", v1_entry(good, -5, 11), "entry \"pic.png\" has a negative compressed size -5"},
        {"v1 size past end", v1_entry(good, 5000, 11), "entry \"pic.png\" has a compressed size 5000 beyond the end"},
        {"v1 negative real", v1_entry(good, n(good), -1), "entry \"pic.png\" has a negative real size -1"},
        {"v1 impossible real", v1_entry(good, n(good), 2000000000),
         "real size 2000000000 that " + std::to_string(n(good)) + " compressed bytes cannot hold"},
        {"v11 negative count", V11(-2, one_table, 272, {good}), "negative entry count -2"},
        {"v11 count beyond table", V11(5, one_table, 272, {good}), "entry count 5 is more than the table can hold"},
        {"v11 negative table size", Raw().Header(qv::PAK_VERSION_1_1).Int(1).Int(-8).Int(272).Get(),
         "the table has a negative compressed size -8"},
        {"v11 table past end", Raw().Header(qv::PAK_VERSION_1_1).Int(1).Int(1 << 20).Int(272).Get(),
         "the table has a compressed size 1048576 beyond the end"},
        {"v11 impossible table", V11(1, one_table, 2100000000, {good}), "the table has a real size 2100000000"},
        {"v11 corrupt table", V11(1, B("not a zlib stream"), 272, {good}), "the table is not valid zlib data"},
        {"v11 flipped block", v11_one(flipped, n(flipped), 11), "entry \"pic.png\" is not valid zlib data"},
        {"v11 negative size", v11_one(good, -1, 11), "entry \"pic.png\" has a negative compressed size -1"},
        {"v11 size past end", v11_one(good, 300, 11), "entry \"pic.png\" has a compressed size 300 beyond the end"},
        {"v11 impossible real", v11_one(good, n(good), 1 << 30),
         "real size 1073741824 that " + std::to_string(n(good)) + " compressed bytes cannot hold"},
    };
    for (const auto& c : cases) {
        const std::string path = dir / "broken.pak";
        WriteFile(path, S(c.bytes));
        const std::string text = ErrorText([&] { qv::TPakFile::Create(path); });
        EXPECT_NE(text.find("TPakError: TPakFile::Broken pak file " + path + ": "), std::string::npos)
            << c.what << ": " << text;
        EXPECT_NE(text.find(c.expect), std::string::npos) << c.what << ": " << text;
    }
}

TEST(PakFormat, ABlockAndItsStreamEndTogether) {
    // Each block is read on its own, whatever the block before it left unread: in either
    // order, and again, each archive of the pair gets its own error.
    const std::string trailing = "entry \"a.txt\" holds bytes after its zlib stream ends";
    const std::string cut = "entry \"b.txt\" is not valid zlib data";
    // The calls and the second round cover trailing then cut, cut then cut, and cut then trailing.
    // State carried over from one read would change the error of the next.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(ErrorText([] { ReadPak(TrailingBytesPak()); }).find(trailing), std::string::npos);
        EXPECT_NE(ErrorText([] { ReadPak(CutStoredPak()); }).find(cut), std::string::npos);
        EXPECT_NE(ErrorText([] { ReadPak(CutStoredPak()); }).find(cut), std::string::npos);
    }
    // Inside one archive the unused bytes of one entry never reach the next, and a table
    // with bytes after its stream is refused as well.
    Bytes padded = Z("first");
    // The 40 extra bytes count towards the block's compressed size, so they lie inside the block
    // but after its stream. Were they left for the next read, entry "two" would start among them.
    padded.resize(padded.size() + 40, 'x');
    Raw two;
    two.Header(qv::PAK_VERSION_1).Int(2);
    V1Entry(two, "one", 0, padded, 5);
    V1Entry(two, "two", 0, Z("second"), 6);
    EXPECT_NE(ErrorText([&] { ReadPak(two.Get()); }).find("entry \"one\" holds bytes after"), std::string::npos);
    Bytes table = Z(TableBytes({{static_cast<std::int64_t>(Z("x").size()), 0, 1, 0, "x"}}));
    table.push_back(0);
    EXPECT_NE(ErrorText([&] { ReadPak(V11(1, table, 272, {Z("x")})); }).find("the table holds bytes after"),
              std::string::npos);
    // A block whose stream ends exactly at its last byte still reads, after all of these.
    EXPECT_EQ(S(*ReadPak(Pak({{"ok", "fine"}}))[0]->Data), "fine");
}

TEST(PakFormat, ShortFilesAreTheStreamLayersReadFailure) {
    TempDir dir;
    std::string noisy;
    for (int i = 0; i < 400; ++i) noisy.push_back(static_cast<char>(i * 7919 % 251));
    const Bytes whole = Pak({{"a.png", noisy}, {"b.png", "x"}}, PakVersion::V1);
    // The archive ends with the second entry, so its head starts one block and one head before the
    // end. Of the head's 64 bytes the first 52 are the name: 20 bytes in falls within it, and 56
    // is just after the first of the three integers.
    const std::size_t second_head = whole.size() - Z("x").size() - qv::PAK_V1_HEAD_SIZE;
    const Bytes v11 = Pak({{"a.png", "data"}, {"b.png", "more"}});
    // A table that inflates to fewer records than the count, within its stated size.
    const Bytes one_record = Z(TableBytes({{8, 0, 4, 0, "a"}}));
    // In the last case the stated 544 bytes suit two records, but the stream gives 272. An entry's
    // short data is filled with zeros; a short table is reported as truncated instead, since the
    // second record cannot be read.
    const std::vector<Bytes> cases = {
        Bytes(whole.begin(), whole.begin() + 6),                // inside the version
        Bytes(whole.begin(), whole.begin() + second_head + 20), // inside the second name
        Bytes(whole.begin(), whole.begin() + second_head + 56), // inside the second head's sizes
        V11(2, one_record, 544, {Z("abcd")}),
    };
    for (const auto& bytes : cases) {
        const std::string path = dir / "short.pak";
        WriteFile(path, S(bytes));
        const std::string text = ErrorText([&] { qv::TPakFile::Create(path); });
        EXPECT_EQ(text.rfind("StreamReadError: TPakFile::Truncated pak file " + path, 0), 0u) << text;
    }
}

// A missing file and an unknown protocol both give null, where a file that exists but is broken
// throws. Callers have to check the pointer.
TEST(PakFormat, CreateOfAMissingUrlIsNull) {
    TempDir dir;
    EXPECT_EQ(qv::TPakFile::Create(dir / "none.pak"), nullptr);
    EXPECT_EQ(qv::TPakFile::Create("nosuchprotocol::x.pak"), nullptr);
}

TEST(PakFormat, AFailedReadKeepsThePreviousItems) {
    qv::TPakFile pak;
    plat::LEStream good(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(Pak({{"a", "1"}}))));
    pak.ReadFromStream(good);
    // Five bytes: the magic and the first byte of the version, so the read fails after it has
    // begun. The earlier items have to stay until a new read has succeeded.
    plat::LEStream bad(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(B("!PAK\x02"))));
    EXPECT_THROW(pak.ReadFromStream(bad), plat::StreamReadError);
    ASSERT_EQ(pak.Items.size(), 1u);
    EXPECT_EQ(pak.Items[0]->Name, "a");
}

TEST(PakFormat, GetVarType) {
    // Only the text after the last dot counts, in any case, and not a dot in a folder's name:
    // "two.png.txt" is text, and "folder.png/file" has no ending. The plain numbers pin the codes
    // themselves, since archives store them: 1 is text and 2 an image.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"a.PNG", qv::VARTYPE_IMAGE},
        {"music/x.ogg", qv::VARTYPE_SOUND},
        {"F.TTF", qv::VARTYPE_FONT},
        {"notes.txt", qv::VARTYPE_TEXT},
        {"a.jpg", 2},
        {"a.Tga", 2},
        {"a.bmp", 2},
        {"s.WAV", 4},
        {"a.bin", 0},
        {"a.dat", 0},
        {"noext", 0},
        {"a.jpeg", 0},
        {"folder.png/file", 0},
        {"trailing.", 0},
        {"two.png.txt", 1},
        {".png", 2},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(qv::GetVarType(name), code) << name;
}

TEST(PakWriter, RefusesWhatWouldNotReadBack) {
    using qv::pakwriter::PakWriteError;
    // A version-1 name may fill its 52-byte field without an end mark, so 52 passes and 53 does
    // not; in version 1.1 the limit is 256. A leading space or trailing line feed is refused
    // because the reader would trim it and give back another name.
    EXPECT_THROW(Pak({{std::string(53, 'a'), ""}}, PakVersion::V1), PakWriteError);
    EXPECT_NO_THROW(Pak({{std::string(52, 'a'), ""}}, PakVersion::V1));
    EXPECT_THROW(Pak({{std::string(257, 'a'), ""}}), PakWriteError);
    EXPECT_THROW(Pak({{" lead", ""}}), PakWriteError);
    EXPECT_THROW(Pak({{"trail\n", ""}}), PakWriteError);
}

// The block of the one entry of a version-1 archive: after the 12-byte head, the 52-byte
// name and three integers.
Bytes OnlyBlockOfV1(const Bytes& pak) {
    // The size is the second of the three integers, at 12 + 52 + 4 = 68, low byte first. The top
    // byte is widened before its shift, since a value of 128 or more shifted by 24 would not fit
    // an int.
    const std::size_t size = pak[68] | pak[69] << 8 | pak[70] << 16 | static_cast<std::size_t>(pak[71]) << 24;
    return Bytes(pak.begin() + 76, pak.begin() + 76 + static_cast<std::ptrdiff_t>(size));
}

TEST(PakWriter, StoresWhatDeflateCannotShrinkAndDeflatesTheRest) {
    // 300 bytes of noise, as the inside of a PNG looks: one stored block, framed as
    // zlib frames level 0: 78 01, the final stored block's head (01, length 300 = 2c 01,
    // its complement d3 fe), the bytes, then the Adler-32 sum, high byte first.
    std::string noise;
    std::uint32_t seed = 99;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The high bits are taken because the low bits of such a generator repeat after a few
        // steps, which deflate would find and shrink.
        noise += static_cast<char>(seed >> 23);
    }
    // Adler-32 is worked out here so that the expected bytes do not come from the code under test:
    // a starts at 1 and sums the bytes, b sums each a, both modulo 65521.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : noise) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const std::uint32_t adler = b << 16 | a;
    Bytes want = {0x78, 0x01, 0x01, 0x2c, 0x01, 0xd3, 0xfe};
    want.insert(want.end(), noise.begin(), noise.end());
    for (int shift = 24; shift >= 0; shift -= 8) want.push_back(static_cast<std::uint8_t>(adler >> shift));
    const Bytes stored = Pak({{"noise.png", noise}}, PakVersion::V1);
    EXPECT_EQ(OnlyBlockOfV1(stored), want);
    EXPECT_EQ(S(*ReadPak(stored)[0]->Data), noise);

    // Text shrinks: deflated as zlib's compress does it (78 9c), much smaller.
    const std::string text(300, 'a');
    const Bytes deflated = Pak({{"text.txt", text}}, PakVersion::V1);
    const Bytes block = OnlyBlockOfV1(deflated);
    ASSERT_GE(block.size(), 2u);
    EXPECT_EQ(block[0], 0x78);
    EXPECT_EQ(block[1], 0x9c);
    EXPECT_LT(block.size(), 30u);
    EXPECT_EQ(S(*ReadPak(deflated)[0]->Data), text);

    // Each entry of one archive is chosen on its own: in version 1.1 the blocks follow the
    // table (whose compressed size is the header's fourth integer) in entry order.
    const Bytes both = Pak({{"noise.png", noise}, {"text.txt", text}});
    // The header has 20 bytes: magic, version, count and the table's two sizes. The first block
    // starts after these and the packed table.
    const std::size_t first =
        20 + (both[12] | both[13] << 8 | both[14] << 16 | static_cast<std::size_t>(both[15]) << 24);
    // Checked first, because the lines below index the two bytes after the stored block.
    ASSERT_GT(both.size(), first + want.size() + 2);
    EXPECT_EQ(Bytes(both.begin() + first, both.begin() + first + want.size()), want);
    EXPECT_EQ(both[first + want.size()], 0x78);
    EXPECT_EQ(both[first + want.size() + 1], 0x9c);
    const auto items = ReadPak(both);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(S(*items[0]->Data), noise);
    EXPECT_EQ(S(*items[1]->Data), text);
}

// Reading back cannot show a wrong offset, because the reader ignores them, so this test unpacks
// the table itself and looks.
TEST(PakWriter, RecordsEachBlocksFileOffset) {
    const Bytes pak = Pak({{"a", "first block"}, {"b", "second"}});
    plat::LEStream s(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(pak)));
    s.Seek(12);
    const std::int32_t t = s.ReadInt();
    const std::int32_t u = s.ReadInt();
    Bytes packed(static_cast<std::size_t>(t));
    s.ReadBytes(packed.data(), packed.size());
    Bytes table(static_cast<std::size_t>(u));
    uLongf len = table.size();
    ASSERT_EQ(uncompress(table.data(), &len, packed.data(), packed.size()), Z_OK);
    plat::LEStream recs(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(table)));
    qv::TTableItem a, b;
    a.ReadFromStream(recs);
    b.ReadFromStream(recs);
    // The chain has no gaps: the first block follows header and table, the second follows the
    // first, and it ends where the file ends.
    EXPECT_EQ(a.Offset, 20 + t);
    EXPECT_EQ(b.Offset, a.Offset + a.Size);
    EXPECT_EQ(static_cast<std::size_t>(b.Offset + b.Size), pak.size());
}

} // namespace
