// The tree compiler: the readable form into records, and every refusal of the validator
// with its place, one small tree a fault.
#include "tools/treec/tree_source.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using namespace qv::treec;

// A font of fixed cells: 6 pixels a character.
int Width(const std::string& s) {
    // The size counts each byte, spaces included, so the widths the test trees need can be worked
    // out by hand: the 56 letters of the wide word below come to 6 x 56 = 336.
    return 6 * static_cast<int>(s.size());
}

// The world the trees are judged against, built afresh for each validation. The item names are
// compared with their case, so "strange amulet" below is refused although "Strange Amulet" is
// listed.
TreeContext Context() {
    TreeContext c;
    // Being on this list is needed but not enough: 54 is refused because it is missing here, while
    // 60 is listed and still refused in the first row of the table below. The plain trees use 57,
    // which passes.
    c.persons = {53, 57, 60, 64};
    c.items = {"Strange Amulet", "Bar of Mithril"};
    c.merchant_key = [](const std::string& k) { return k == "farwick" || k == "porter"; };
    // Refuses a script just when it begins with "bogus", in the same "file:line: " form as the
    // other faults. A script such as "sound x ; init_trade(eeru)" gets through here, so its
    // unknown merchant has to be caught through merchant_key.
    c.check_script = [](const std::string& file, int line, const std::string& script) {
        std::vector<std::string> out;
        if (script.rfind("bogus", 0) == 0) out.push_back(file + ":" + std::to_string(line) + ": no keyword bogus");
        return out;
    };
    c.width = Width;
    return c;
}

const std::string OPENINGS = "branch 0 node=0 next=2\n"
                             "say Hello.\n"
                             "branch 1 node=1 next=2\n"
                             "say Again.\n";
// Gives node 2, to which both openings lead, a response without a statement or a quest test. This
// is the end the validator wants to be reachable: the row "no end without tests" leaves it out and
// is refused.
const std::string BYE = "branch 9 node=2 next=2\n"
                        "response Bye.\n";

// Reading and validating share one error list, so a row can expect a fault from either step. The
// validator runs even when the reader has already complained, and a broken tree may therefore give
// more faults than the one looked for.
std::vector<std::string> Faults(const std::string& text, int id = 57) {
    tools::Errors errors;
    const auto tree = Read_Tree_Source(text, "57.txt", errors);
    Validate_Tree(tree, id, "57.txt", Context(), errors);
    return errors.List();
}

TEST(TreeSource, BlocksBecomeRecordsInSourceOrder) {
    tools::Errors errors;
    const auto tree = Read_Tree_Source(OPENINGS +
                                           "branch 3 node=2 link=1 quest=4 level=1 deny=5 deny_level=9\n"
                                           "response Trade?  # not a comment\n"
                                           "say One,\n"
                                           "say\n"
                                           "say   two.\n"
                                           "item Strange Amulet\n"
                                           "script init_trade farwick\n" +
                                           BYE,
                                       "57.txt", errors);
    EXPECT_TRUE(errors.Empty()) << errors.Joined();
    ASSERT_EQ(tree.size(), 4u);
    const TBranch& b = tree[2].branch;
    EXPECT_EQ(tree[2].line, 5);
    EXPECT_EQ(b.BRANCH_ID, 3);
    EXPECT_EQ(b.NODE_ID, 2);
    // A link comes out as a number below zero in the child field: link=1 is read as -1.
    EXPECT_EQ(b.Child_Node, -1);
    // Text after the key is taken as it stands, so the # and what follows it stay part of the
    // response.
    EXPECT_EQ(b.Response, "Trade?  # not a comment");
    // The say lines are joined with line feeds. A bare say adds an empty line, and just one space
    // after the key is dropped: "say   two." keeps two of its three.
    EXPECT_EQ(b.Statement, "One,\n\n  two.");
    EXPECT_EQ(b.QuestNum_Req, 4);
    EXPECT_EQ(b.QuestLev_Req, 1);
    EXPECT_EQ(b.QuestNum_Deny, 5);
    EXPECT_EQ(b.QuestLev_Deny, 9);
    EXPECT_EQ(b.Item_Req, "Strange Amulet");
    EXPECT_EQ(b.Script, "init_trade farwick");
    EXPECT_EQ(tree[3].branch.Statement, "");
    // The records must also survive the trip through their stored bytes, with the line feeds in
    // the statement unchanged. The ASSERT lines come first because the comparisons look inside the
    // result.
    const plat::Bytes bytes = Tree_Bytes(tree);
    const auto back = Read_Tree(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 4u);
    EXPECT_EQ((*back)[2].Statement, b.Statement);
    EXPECT_EQ((*back)[2].Script, b.Script);
}

TEST(TreeSource, AWholeTreePasses) {
    EXPECT_EQ(Faults(OPENINGS + BYE), std::vector<std::string>{});
}

TEST(TreeSource, EveryRefusalIsToldAtItsLine) {
    const std::string wide(56, 'w'); // 336 pixels
    const struct {
        const char* what;
        std::string text;
        int id;
        std::string fault;
    } rows[] = {
        {"no person with a tree", OPENINGS + BYE, 60, "57.txt:1: person 60 is no person"},
        {"a number outside the ranges", OPENINGS + BYE, 97, "57.txt:1: person 97 is no person"},
        {"not on the sheet", OPENINGS + BYE, 54, "57.txt:1: person 54 is no person"},
        {"branch 0 missing", "branch 1 node=1 next=2\nsay Hi\n" + BYE, 57, "57.txt:1: branch 0 (the opening"},
        {"branch 1 missing", "branch 0 node=0 next=2\nsay Hi\n" + BYE, 57, "57.txt:1: branch 1 (the opening"},
        {"branch 1 in another node", "branch 0 node=0 next=2\nbranch 1 node=2 next=2\n" + BYE, 57,
         "57.txt:2: branch 1 must be in node 1"},
        {"a number twice", OPENINGS + BYE + "branch 9 node=2 next=2\n", 57, "57.txt:7: branch 9 is given twice"},
        {"six records in a node",
         OPENINGS + BYE +
             "branch 10 node=2 next=2\nbranch 11 node=2 next=2\nbranch 12 node=2 next=2\nbranch 13 node=2 "
             "next=2\nbranch 14 node=2 next=2\n",
         57, "57.txt:11: node 2 holds more than five records"},
        {"a link to nothing", OPENINGS + BYE + "branch 3 node=2 link=40\n", 57, "57.txt:7: link=40 names no branch"},
        {"a link to a link", OPENINGS + BYE + "branch 3 node=2 link=4\nbranch 4 node=5 link=1\n", 57,
         "57.txt:7: link=4 names a branch that links again"},
        {"a response to node 0", OPENINGS + BYE + "branch 3 node=2 next=0\n", 57, "57.txt:7: next=0 would offer"},
        {"a quest above 100", OPENINGS + BYE + "branch 3 node=2 next=2 quest=101\n", 57,
         "57.txt:7: quest=101 lies outside 0 to 100"},
        {"a negative denial", OPENINGS + BYE + "branch 3 node=2 next=2 deny=-1\n", 57,
         "57.txt:7: deny=-1 lies outside 0 to 100"},
        {"an item by another case", OPENINGS + BYE + "branch 3 node=2 next=2\nitem strange amulet\n", 57,
         "57.txt:7: item \"strange amulet\" is no master item"},
        {"a script the check refuses", OPENINGS + BYE + "branch 3 node=2 next=2\nscript bogus 1\n", 57,
         "57.txt:7: no keyword bogus"},
        {"no such merchant", OPENINGS + BYE + "branch 3 node=2 next=2\nscript sound x ; init_trade(eeru)\n", 57,
         "57.txt:7: init_trade: \"eeru\" is no merchant"},
        {"a statement that starts with a line feed", OPENINGS + BYE + "branch 3 node=2 next=2\nsay\nsay Hi\n", 57,
         "57.txt:7: the statement starts with an empty line"},
        {"a first word too wide", OPENINGS + BYE + "branch 3 node=2 next=2\nsay " + wide + " hi\n", 57,
         "57.txt:7: the statement starts with an empty line or a word wider"},
        {"a carriage return", OPENINGS + BYE + "branch 3 node=2 next=2\nsay Hi\rthere\n", 57,
         "57.txt:8: say: holds a carriage return"},
        {"a node never offered", OPENINGS + BYE + "branch 3 node=7 next=2\nresponse Lost\n", 57,
         "57.txt:7: node 7 is never offered"},
        {"no end without tests",
         "branch 0 node=0 next=2\nsay Hi\nbranch 1 node=1 next=2\nsay Hi\nbranch 2 node=2 next=2\nresponse Round\nsay "
         "Again\nbranch 3 node=2 next=2 quest=4\nresponse Out\n",
         57, "57.txt:1: from the step of branch 0 no end can be reached"},
        {"an unknown key", OPENINGS + BYE + "branch 3 node=2 next=2 colour=red\n", 57,
         "57.txt:7: branch: colour: unknown key"},
        {"next and link together", OPENINGS + BYE + "branch 3 node=2 next=2 link=1\n", 57,
         "57.txt:7: branch: give next= or link=, one of them"},
        {"a text line outside a block", "say Hi\n" + OPENINGS + BYE, 57, "57.txt:1: say: no branch is open"},
        {"an unknown line", OPENINGS + BYE + "shout Hi\n", 57, "57.txt:7: unknown line \"shout\""},
    };
    for (const auto& r : rows) {
        const std::vector<std::string> faults = Faults(r.text, r.id);
        bool found = false;
        // rfind with position 0 asks whether the fault begins with the wanted text. The rest of
        // the message may change freely, and other faults in the list do no harm.
        for (const std::string& f : faults) found = found || f.rfind(r.fault, 0) == 0;
        EXPECT_TRUE(found) << r.what << ": wanted \"" << r.fault << "\", got:\n" << ::testing::PrintToString(faults);
    }
}

// Tests both sides of the limit on one conversation step. Both branches 3 and 9 sit in node 2 and
// lead back to it, so the step after "Long" shows the long statement followed by two responses.
TEST(TreeSource, TooManyLinesForOneStep) {
    std::string many = OPENINGS + BYE + "branch 3 node=2 next=2\nresponse Long\n";
    // A hundred statement lines pass the limit of 99 before the responses are even counted.
    for (int i = 0; i < 100; ++i) many += "say line\n";
    bool found = false;
    for (const std::string& f : Faults(many)) found = found || f.rfind("57.txt:7: the step needs more than 99", 0) == 0;
    EXPECT_TRUE(found);
    // Entry 99 is the last: 93 lines, the empty line after them, and the two responses' two
    // each, with the empty entry the wrap moves on to.
    std::string fits = OPENINGS + BYE + "branch 3 node=2 next=2\nresponse Long\n";
    // The sum is 93 + 1 + 2 x 2 + 1 = 99, which just fits. Each "say line" is 24 pixels wide by
    // the fixed font, so it stays one entry when wrapped.
    for (int i = 0; i < 93; ++i) fits += "say line\n";
    EXPECT_EQ(Faults(fits), std::vector<std::string>{});
}

} // namespace
