// The compiled trees of the content, read by a second decoder written from the file's table
// alone, against the game's reader; and the merchants' trees open their trade.
#include "dialogue/tree/branch.h"
#include "platform/fs.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Checks that two independent readings of each built .tre file agree. Decode walks the bytes with
// one cursor shared by its three lambdas and appends a Record per entry. The test lists the
// folder, hands the same bytes to Decode and to qv::Read_Tree, and compares the results index by
// index, so record order matters as well as content. While comparing, it notes whether a script
// starts a trade, which three named files must do.
struct Record {
    std::int32_t branch, node, child, req, req_level, deny, deny_level;
    std::string response, statement, item, script;
};

// Item by item as the table lists them; false when the bytes do not end after a record.
bool Decode(const std::vector<std::uint8_t>& b, std::vector<Record>& out) {
    std::size_t p = 0;
    auto int32 = [&](std::int32_t& v) {
        if (b.size() - p < 4) return false;
        // Low byte first. The top byte is made unsigned before its shift, since 128 or more
        // shifted by 24 would not fit a signed int; FF FF FF FF reads as -1.
        v = static_cast<std::int32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 |
                                      static_cast<std::uint32_t>(b[p + 3]) << 24);
        p += 4;
        return true;
    };
    auto counted = [&](std::string& s) {
        std::int32_t n = 0;
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        if (!int32(n) || n < 0 || static_cast<std::size_t>(n) > b.size() - p) return false;
        s.assign(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p) + n);
        p += static_cast<std::size_t>(n);
        return true;
    };
    auto line = [&](std::string& s) {
        s.clear();
        while (p < b.size() && b[p] != '\n' && b[p] != 0) {
            if (b[p] != '\r') s += static_cast<char>(b[p]);
            ++p;
        }
        if (p < b.size()) ++p;
    };
    // The body runs before the test, so an empty file fails at its first integer instead of
    // passing with no records.
    do {
        Record r{};
        std::int32_t reserved = 0;
        std::string dropped;
        if (!int32(r.branch) || !int32(r.node) || !counted(r.response) || !counted(r.statement) || !int32(r.req) ||
            !int32(r.req_level) || !int32(r.deny) || !int32(r.deny_level) || !int32(reserved) || !int32(reserved) ||
            !int32(r.child))
            return false;
        line(r.item);
        line(r.script);
        line(dropped);
        line(dropped);
        out.push_back(r);
    } while (p < b.size());
    return true;
}

const std::string TREES = QV_BINARY_DIR "/content/dialogue/";

TEST(ShippedTrees, EveryCompiledTreeReadsTheSameByTheTable) {
    int trees = 0;
    const auto names = plat::fs::ReadDir(TREES);
    ASSERT_TRUE(names) << "the trees are built";
    for (const std::string& name : *names) {
        // The length test comes first because size() - 4 would wrap for a shorter name.
        if (name.size() < 5 || name.substr(name.size() - 4) != ".tre") continue;
        ++trees;
        std::ifstream in(TREES + name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<Record> records;
        ASSERT_TRUE(Decode(bytes, records)) << name;
        const auto tree = qv::Read_Tree(bytes);
        ASSERT_TRUE(tree) << name;
        ASSERT_EQ(tree->size(), records.size()) << name;
        bool trades = false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const qv::TBranch& g = (*tree)[i];
            const Record& r = records[i];
            EXPECT_EQ(g.BRANCH_ID, r.branch);
            EXPECT_EQ(g.NODE_ID, r.node);
            EXPECT_EQ(g.Child_Node, r.child);
            EXPECT_EQ(g.Response, r.response);
            EXPECT_EQ(g.Statement, r.statement);
            EXPECT_EQ(g.QuestNum_Req, r.req);
            EXPECT_EQ(g.QuestLev_Req, r.req_level);
            EXPECT_EQ(g.QuestNum_Deny, r.deny);
            EXPECT_EQ(g.QuestLev_Deny, r.deny_level);
            EXPECT_EQ(g.Item_Req, r.item);
            EXPECT_EQ(g.Script, r.script);
            // rfind from position 0 matches only at the start of the script.
            trades = trades || r.script.rfind("init_trade ", 0) == 0;
        }
        if (name == "53.tre" || name == "57.tre" || name == "64.tre") {
            EXPECT_TRUE(trades) << name << " opens no trade";
        }
    }
    // Keeps an empty folder from passing, as the loop would then compare nothing.
    EXPECT_GE(trees, 3) << "Farwick's, Abygale's and Porter's trees are built";
}

} // namespace
