// The tree file: records read field for field from bytes laid out by hand, and the damaged
// trees that are refused whole.
#include "dialogue/tree/branch.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qv::TBranch;

// Little-endian bytes put together by hand, as the file's table lays them out.
struct Bytes {
    plat::Bytes b;
    // Puts out the low byte first. The cast to unsigned comes before the shift, so a negative
    // value gives its two's complement bytes: -4 becomes FC FF FF FF.
    Bytes& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Text(const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The length goes before the bytes and no terminator follows, so "Yes" takes 4 + 3 = 7 bytes
    // and an empty text still takes 4.
    Bytes& Counted(const std::string& s) { return Int(static_cast<std::int32_t>(s.size())).Text(s); }
    // Unlike a counted text, a line is ended by CR LF alone, so an empty one takes 2 bytes.
    Bytes& Line(const std::string& s) { return Text(s + "\r\n"); }
};

plat::Bytes Written(const TBranch& b) {
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    qv::Save_Branch(b, out);
    return buf->Data();
}

// Decodes by hand, apart from the reader under test, so an offset can be checked on its own. The
// caller must leave four bytes from `at` on.
std::int32_t IntAt(const plat::Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

TEST(TreeFile, AnEmptyRecordIs52Bytes) {
    TBranch b;
    b.BRANCH_ID = 7;
    const plat::Bytes bytes = Written(b);
    // Eleven integers, two of them the zero lengths of the empty texts, make 44 bytes, and four
    // empty lines add 8.
    ASSERT_EQ(bytes.size(), 52u);
    Bytes hand;
    hand.Int(7).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Line("").Line("").Line("").Line(
        "");
    EXPECT_EQ(bytes, hand.b);
    const auto tree = qv::Read_Tree(hand.b);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), 1u);
    EXPECT_EQ((*tree)[0].BRANCH_ID, 7);
}

TEST(TreeFile, ARecordWithTextsSitsAtItsByteOffsets) {
    Bytes hand;
    // Two integers end at 8 and "Yes" with its length at 15. "Hello" with its length ends at 24,
    // and six more integers bring the child node to 48. The lines start at 52 and take 16, 20, 2
    // and 2 bytes, 92 in all.
    hand.Int(3).Int(2).Counted("Yes").Counted("Hello").Int(12).Int(1).Int(13).Int(9).Int(0).Int(0).Int(-4);
    hand.Line("Strange Amulet").Line("init_trade farwick").Line("").Line("");
    ASSERT_EQ(hand.b.size(), 92u);
    EXPECT_EQ(IntAt(hand.b, 15), 5);  // the statement's length
    EXPECT_EQ(IntAt(hand.b, 48), -4); // the child node
    EXPECT_EQ(std::memcmp(hand.b.data() + 52, "Strange Amulet\r\n", 16), 0);

    const auto tree = qv::Read_Tree(hand.b);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), 1u);
    const TBranch& b = (*tree)[0];
    EXPECT_EQ(b.BRANCH_ID, 3);
    EXPECT_EQ(b.NODE_ID, 2);
    EXPECT_EQ(b.Response, "Yes");
    EXPECT_EQ(b.Statement, "Hello");
    EXPECT_EQ(b.QuestNum_Req, 12);
    EXPECT_EQ(b.QuestLev_Req, 1);
    EXPECT_EQ(b.QuestNum_Deny, 13);
    EXPECT_EQ(b.QuestLev_Deny, 9);
    EXPECT_EQ(b.Child_Node, -4);
    EXPECT_EQ(b.Item_Req, "Strange Amulet");
    EXPECT_EQ(b.Script, "init_trade farwick");
    EXPECT_EQ(Written(b), hand.b);
}

TEST(TreeFile, RecordsFollowInFileOrderAndTheLastMayStopAfterItsChildNode) {
    Bytes hand;
    // The statement holds line feeds of its own; its length, not a line end, says where it stops.
    hand.Int(1).Int(1).Counted("").Counted("Again, $?\n\nWell.").Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(2);
    hand.Line("").Line("").Line("").Line("");
    // This record has no lines after its child node, which is allowed only because the data ends
    // there; its line fields then read as empty.
    hand.Int(0).Int(0).Counted("").Counted("First").Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(2);
    const auto tree = qv::Read_Tree(hand.b);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), 2u);
    EXPECT_EQ((*tree)[0].Statement, "Again, $?\n\nWell.");
    EXPECT_EQ((*tree)[1].BRANCH_ID, 0);
    EXPECT_EQ((*tree)[1].Child_Node, 2);
    EXPECT_EQ((*tree)[1].Item_Req, "");
    EXPECT_EQ((*tree)[1].Script, "");
    // A line cut short by the end of the file is the line so far.
    hand.Text("Strange");
    // The added bytes fall where the second record's first line belongs, so they become its
    // Item_Req although no CR LF closes them.
    const auto cut = qv::Read_Tree(hand.b);
    ASSERT_TRUE(cut);
    EXPECT_EQ((*cut)[1].Item_Req, "Strange");
}

TEST(TreeFile, ADamagedTreeIsRefusedWhole) {
    Bytes whole;
    whole.Int(0).Int(0).Counted("").Counted("Hi").Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(2);
    const plat::Bytes good = whole.b;
    const struct {
        const char* what;
        plat::Bytes bytes;
    } rows[] = {
        {"empty", {}},
        {"inside the first integer", plat::Bytes(good.begin(), good.begin() + 3)},
        {"inside the statement", plat::Bytes(good.begin(), good.begin() + 18)},
        {"inside the child node", plat::Bytes(good.begin(), good.end() - 1)},
        {"a second record cut",
         [&] {
             // The ten extra bytes stop two bytes into the second record's response length. The
             // first record is complete, yet it must not be returned alone.
             plat::Bytes b = good;
             b.insert(b.end(), good.begin(), good.begin() + 10);
             return b;
         }()},
        {"a length past the end", Bytes().Int(0).Int(0).Int(2000000000).Text("abc").b},
        {"a negative length", Bytes().Int(0).Int(0).Int(-1).Text("abcdefgh").b},
    };
    for (const auto& r : rows) EXPECT_FALSE(qv::Read_Tree(r.bytes)) << r.what;
    // The uncut bytes must load, or the refusals above could come from a bad base record instead
    // of the damage.
    EXPECT_TRUE(qv::Read_Tree(good));
}

TEST(TreeFile, TheTreeOfAPersonIsNamedByHisNumber) {
    EXPECT_EQ(qv::Tree_Url(57), "incbin::incbin/57.tre");
}

} // namespace
