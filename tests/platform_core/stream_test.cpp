/*
 * Tests the stream layer: LEStream's little-endian numbers, texts and lines, the memory and file
 * streams beneath it, and the factories that choose a stream by the protocol in a url. Much of it
 * pins down what happens when bytes run out or cannot be written. Numbers and counted texts throw,
 * ReadLine returns what it has, and a base stream's Read and Write report a smaller count.
 * Registered factories are shared by the process, so the test that adds them takes them out again.
 */
#include "platform/stream.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Copies the whole string, zero bytes included, into a buffer that the returned reader keeps
// alive, so a temporary may be passed in.
plat::LEStream Reader(const std::string& bytes) {
    auto data = std::make_shared<const plat::Bytes>(bytes.begin(), bytes.end());
    return plat::LEStream(std::make_shared<plat::MemoryStream>(data));
}

std::string AsString(const plat::Bytes& b) {
    return std::string(b.begin(), b.end());
}

TEST(LEStream, WritesGoldenLittleEndianBytesAndReadsThemBack) {
    // The same buffer is written and then read through one LEStream, so both directions are
    // checked against the same bytes.
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream w(buf);
    w.WriteByte(0xAB);
    w.WriteShort(0xBEEF);
    w.WriteInt(-2);
    w.WriteInt(0x12345678);
    w.WriteLong(0x0102030405060708LL);
    w.WriteFloat(1.0f);
    w.WriteDouble(-2.0);
    w.WriteLine("Hi");
    w.WriteString("abc");

    static const char kGolden[] = "\xAB"
                                  "\xEF\xBE"
                                  "\xFE\xFF\xFF\xFF"
                                  "\x78\x56\x34\x12"
                                  "\x08\x07\x06\x05\x04\x03\x02\x01"
                                  "\x00\x00\x80\x3F"
                                  "\x00\x00\x00\x00\x00\x00\x00\xC0"
                                  "Hi\r\n"
                                  "abc";
    // The length must be given because the bytes contain zeros: built from the bare pointer, the
    // string would end after 19 bytes, at the first byte of 1.0f. The minus 1 leaves out the
    // literal's own terminator.
    const std::string golden(kGolden, sizeof kGolden - 1);
    EXPECT_EQ(AsString(buf->Data()), golden);

    // Reading and writing share one position, which stands at the end after the writes.
    ASSERT_TRUE(buf->Seek(0));
    EXPECT_EQ(w.ReadByte(), 0xAB);
    EXPECT_EQ(w.ReadShort(), 0xBEEF); // unsigned: no sign extension
    EXPECT_EQ(w.ReadInt(), -2);
    EXPECT_EQ(w.ReadInt(), 0x12345678);
    EXPECT_EQ(w.ReadLong(), 0x0102030405060708LL);
    EXPECT_EQ(w.ReadFloat(), 1.0f);
    EXPECT_EQ(w.ReadDouble(), -2.0);
    EXPECT_EQ(w.ReadLine(), "Hi");
    // WriteString stores no length and no end mark, so the reader has to know the count.
    EXPECT_EQ(w.ReadString(3), "abc");
    EXPECT_TRUE(w.Eof());
}

TEST(LEStream, ShortReadsThrowAndConsumeWhatWasThere) {
    // Three bytes are too few for a four-byte int. The read throws, yet the three are used up, so
    // the stream stands at its end and not where the read began.
    auto r = Reader("\x01\x02\x03");
    EXPECT_THROW(r.ReadInt(), plat::StreamReadError);
    EXPECT_TRUE(r.Eof());

    auto s = Reader("ab");
    EXPECT_THROW(s.ReadString(3), plat::StreamReadError);
    auto e = Reader("");
    EXPECT_THROW(e.ReadByte(), plat::StreamReadError);
    EXPECT_THROW(e.ReadDouble(), plat::StreamReadError);
    // Asking for nothing succeeds even at the end of the stream.
    EXPECT_EQ(e.ReadString(0), "");
    // A length read from a broken file is a read failure, not an allocation of that size.
    auto h = Reader("abc");
    EXPECT_THROW(h.ReadString(std::size_t{1} << 40), plat::StreamReadError);
    // The stream holds 200002 bytes and 200001 are asked for, so the text must end in y with z
    // left unread.
    auto big = Reader(std::string(200000, 'x') + "yz");
    EXPECT_EQ(big.ReadString(200001), std::string(200000, 'x') + "y") << "long texts come whole";
}

TEST(LEStream, OverAFailedOpenEveryUseFailsDetectably) {
    qvtest::TempDir dir;
    // OpenFile returns null for a missing file, and LEStream accepts that null. Callers may wrap
    // first and find out at the first use.
    plat::LEStream in(plat::OpenFile(dir / "missing", true, false));
    EXPECT_TRUE(in.Eof());
    EXPECT_THROW(in.ReadInt(), plat::StreamReadError);
    EXPECT_THROW(in.ReadString(4), plat::StreamReadError);
    // ReadLine does not throw here, so an empty line alone cannot tell a failed open from a blank
    // line; Eof can.
    EXPECT_EQ(in.ReadLine(), "");
    EXPECT_EQ(in.Pos(), 0);
    EXPECT_EQ(in.Size(), 0);
    EXPECT_EQ(plat::ReadAll(in.Base()).size(), 0u);

    plat::LEStream out(plat::OpenFile(dir / "no/such/folder/file", false, true));
    EXPECT_THROW(out.WriteInt(1), plat::StreamWriteError);
    // Even an empty line has its CR and LF to write, so it throws, unlike WriteString with an
    // empty text.
    EXPECT_THROW(out.WriteLine(""), plat::StreamWriteError);
    EXPECT_FALSE(out.Flush()) << "nothing was saved";
}

TEST(LEStream, ReadLineEndsAtLfNulOrEndAndDropsEveryCr) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // In the last case both CRs vanish, the first LF ends one empty line and the second LF ends
    // another. An LF at the very end of the input starts no further line, so "one\ntwo\n" gives
    // two lines and not three.
    const std::vector<Case> cases = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"a\rb\nc", {"ab", "c"}}, // a lone CR ends nothing and vanishes
        {std::string("x\0y", 3), {"x", "y"}},
        {"last line without end", {"last line without end"}},
        {"\r\r\n\n", {"", ""}},
    };
    for (const auto& c : cases) {
        auto r = Reader(c.bytes);
        std::vector<std::string> got;
        while (!r.Eof()) got.push_back(r.ReadLine());
        EXPECT_EQ(got, c.lines) << "input: " << c.bytes;
        // Reading past the end gives an empty line and no exception, which is why the loop above
        // has to ask Eof.
        EXPECT_EQ(r.ReadLine(), "") << "at the end";
    }
}

TEST(LEStream, WritesCutShortThrow) {
    // A memory stream is read-only: nothing can be written to it.
    plat::LEStream ro(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>()));
    EXPECT_THROW(ro.WriteInt(1), plat::StreamWriteError);
    EXPECT_THROW(ro.WriteLine("x"), plat::StreamWriteError);
    // There are no bytes to write, so nothing is cut short and even a read-only stream accepts it.
    EXPECT_NO_THROW(ro.WriteString(""));

    // A file opened only for reading takes no bytes either.
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "f", "abc");
    plat::LEStream file(plat::OpenFile(dir / "f", true, false));
    EXPECT_THROW(file.WriteByte(1), plat::StreamWriteError);
}

TEST(MemoryStream, SharesTheBufferAndSeeksInsideIt) {
    auto data = std::make_shared<const plat::Bytes>(plat::Bytes{1, 2, 3, 4});
    plat::MemoryStream m(data);
    EXPECT_EQ(m.Data().get(), data.get());
    EXPECT_EQ(m.Size(), 4);
    // The end itself, offset 4 of 4 bytes, is a valid place to seek to; one past it and anything
    // negative are refused.
    EXPECT_TRUE(m.Seek(4));
    EXPECT_TRUE(m.Eof());
    EXPECT_FALSE(m.Seek(5));
    EXPECT_FALSE(m.Seek(-1));
    EXPECT_TRUE(m.Seek(1));
    std::uint8_t b[8];
    // From offset 1 only 2, 3 and 4 remain, so a request for 8 bytes returns 3 without throwing.
    EXPECT_EQ(m.Read(b, 8), 3u);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(m.Write(b, 1), 0u);
    // A null buffer counts as an empty one.
    EXPECT_EQ(plat::MemoryStream(nullptr).Size(), 0);
}

TEST(FileStream, WriteTruncatesReadWriteKeepsAndReadsBack) {
    qvtest::TempDir dir;
    const std::string path = dir / "data.bin";
    {
        // The block drops the last hold on the stream, so the file is closed before it is read
        // back.
        plat::LEStream w(plat::OpenFile(path, false, true));
        w.WriteInt(7);
        w.WriteLine("abc");
        EXPECT_TRUE(w.Flush());
    }
    // Four bytes of int, three letters and CR LF make 9. The length is explicit because the int
    // holds zero bytes.
    EXPECT_EQ(qvtest::ReadFileText(path), std::string("\x07\0\0\0abc\r\n", 9));
    {
        // Read and write together keep the file: overwrite the first byte, read on.
        auto s = plat::OpenFile(path, true, true);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Size(), 9);
        plat::LEStream rw(s);
        // The 9 replaces the low byte of the stored 7 and moves the position to 1, so the next
        // read gives the int's second byte, 0. From the start the int then reads 9.
        rw.WriteByte(9);
        EXPECT_EQ(rw.ReadByte(), 0);
        EXPECT_TRUE(rw.Seek(0));
        EXPECT_EQ(rw.ReadInt(), 9);
        EXPECT_EQ(rw.ReadLine(), "abc");
        EXPECT_TRUE(rw.Eof());
    }
    {
        // Opening for writing alone empties the file at once, before anything is written.
        auto s = plat::OpenFile(path, false, true);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Size(), 0);
    }
    EXPECT_EQ(plat::OpenFile(dir / "missing", true, false), nullptr);
    // Adding write access to a read does not create a missing file.
    EXPECT_EQ(plat::OpenFile(dir / "missing", true, true), nullptr);
    EXPECT_EQ(plat::OpenFile(dir.Path(), true, false), nullptr) << "a folder is no stream";
    EXPECT_EQ(plat::OpenFile(path, false, false), nullptr);
}

// Answers for one protocol and records what it was handed.
class RecordingFactory : public plat::StreamFactory {
public:
    RecordingFactory(std::string proto, std::string tag) : proto_(std::move(proto)), tag_(std::move(tag)) {}
    plat::StreamPtr CreateStream(const std::string& url, const std::string& proto, const std::string& path, bool read,
                                 bool write) override {
        // The call is recorded before the protocol is looked at, so declined requests show up in
        // seen as well. Returning null lets the next factory be asked.
        seen.push_back(url + "|" + proto + "|" + path + "|" + (read ? "r" : "") + (write ? "w" : ""));
        if (proto != proto_) return nullptr;
        auto data = std::make_shared<const plat::Bytes>(tag_.begin(), tag_.end());
        return std::make_shared<plat::MemoryStream>(data);
    }
    std::vector<std::string> seen;

private:
    std::string proto_;
    std::string tag_;
};

TEST(StreamFactory, NewestFirstProtocolLowerCasedPathUnchanged) {
    auto older = std::make_shared<RecordingFactory>("zz", "older");
    auto newer = std::make_shared<RecordingFactory>("zz", "newer");
    // Both factories answer for the same protocol, so only the order of asking decides which text
    // is loaded.
    plat::RegisterStreamFactory(older);
    plat::RegisterStreamFactory(newer);

    EXPECT_EQ(plat::LoadText("ZZ::Some/Path.PNG"), "newer");
    ASSERT_EQ(newer->seen.size(), 1u);
    EXPECT_EQ(newer->seen[0], "ZZ::Some/Path.PNG|zz|Some/Path.PNG|r");
    EXPECT_TRUE(older->seen.empty()) << "the first answer wins";

    plat::UnregisterStreamFactory(newer);
    EXPECT_EQ(plat::LoadText("zz::x"), "older");

    // Nobody serves "qq": the open gives nothing, and no file of that name is tried.
    EXPECT_EQ(plat::OpenStream("qq::x", true, false), nullptr);
    EXPECT_FALSE(plat::LoadBytes("qq::x").has_value());
    // The older factory was asked about qq and declined, which shows that factories are offered
    // protocols they do not serve.
    EXPECT_EQ(older->seen.back(), "qq::x|qq|x|r");
    plat::UnregisterStreamFactory(older);
}

TEST(StreamFactory, UrlWithoutSeparatorIsAFilePath) {
    qvtest::TempDir dir;
    // A single colon is an ordinary character in a file name; only the double colon marks a
    // protocol.
    qvtest::WriteFile(dir / "a:b.txt", "plain");
    EXPECT_EQ(plat::LoadText(dir / "a:b.txt"), "plain");
    EXPECT_FALSE(plat::LoadText(dir / "nope.txt").has_value());
}

TEST(Stream, ReadAllTakesWhatRemainsAndLowerKeepsNonLetters) {
    auto r = Reader("header:body");
    // Takes the 7 characters of "header:". The base stream shares this position, so ReadAll starts
    // at "body" and a second call finds nothing.
    r.ReadString(7);
    EXPECT_EQ(AsString(plat::ReadAll(r.Base())), "body");
    EXPECT_TRUE(plat::ReadAll(r.Base()).empty());
    // Only ASCII letters change. The byte 0xC4 is a capital letter in Latin-1 and must still come
    // through as it is.
    EXPECT_EQ(plat::Lower("Sound/SFX_Neg-1.WAV\xC4"), "sound/sfx_neg-1.wav\xC4");
}

} // namespace
