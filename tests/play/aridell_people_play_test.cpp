// The quest-bearing answers of the people of Aridell and North Parish, played on the shipped
// map "35" with the premade fighter: each row sets the quests, gold and pack a player could
// bring, opens the person's conversation, clicks the answers as the frames show them and
// checks what the scripts left behind, and which answers the person never offered.
#include "dialogue/npc_interact.h"
#include "items/item.h"
#include "tests/play/talk_play.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;

// The numbers are matched against an entity's ID and, for Hesham, written into a script as text.
// THUG is no row's person; only the checks on the toll gang use it.
enum : int {
    MADDOCK = 51,
    ABYGALE = 53,
    VIDAR = 59,
    HESHAM = 67,
    GRISEL = 73,
    HETTIE = 77,
    GARRETT = 79,
    AMARA = 82,
    BRAM = 86,
    LEURIK = 92,
    MARY = 95,
    THUG = 78,
};

// The four cells of the toll and Bram's room, as the map and his tree give them.
const std::vector<int> TOLL_CELLS{12340, 12344, 13240, 13044};
constexpr int BRAM_ROOM = 3356;

// The salamanders of Leurik's basement, each counted by its death script, as the map holds
// them: his key waits for exactly that many.
int Basement_Salamanders() {
    // A map that can't be opened leaves the text empty and the count 0, so the row that asserts
    // four salamanders fails instead of passing on a missing file.
    std::ifstream in(QV_SOURCE_DIR "/content/maps/25_basement.tmx");
    std::stringstream text;
    text << in.rdbuf();
    const std::string map = text.str();
    int n = 0;
    // Each occurrence of the step in the map's text counts as one. The search goes on one
    // character past the last hit, or it would find the same place for ever.
    for (auto at = map.find("quest_step 68"); at != std::string::npos; at = map.find("quest_step 68", at + 1)) ++n;
    return n;
}

// Each copy takes a pack slot of its own, so twelve larvae need twelve free slots. The slot is
// looked up afresh on each pass because the last item has just filled one. A failed assertion
// leaves only this function: the row's setup and the conversation still go on.
void Give(const std::string& description, int count = 1) {
    for (int i = 0; i < count; ++i) {
        const int slot = qvtest::First_Empty_Pack_Slot();
        ASSERT_GT(slot, 0) << "room in the pack";
        Player_Inventory[static_cast<std::size_t>(slot)] = TItem::Forge_Item(description, 0);
        ASSERT_TRUE(Slot_Filled(slot)) << description;
    }
}

// Each comparison adds 0 or 1, so the result is the number of entities of that kind still in the
// list, wherever they stand.
int Count(int kind) {
    int n = 0;
    for (const auto& e : Entity_List) n += e->ID == kind;
    return n;
}

// True only when exactly four of Vidar's and the thugs' entities are hostile. One that stayed
// friendly or left the list makes it false, so it also shows that the whole gang is still there.
bool Gang_Hostile() {
    int hostile = 0;
    for (const auto& e : Entity_List)
        if (e->ID == VIDAR || e->ID == THUG) hostile += e->Alignment == ALIGN_HOSTILE;
    return hostile == 4;
}

// Counts whoever stands on the toll cells, of any kind. The cells are all different, so an entity
// adds at most one.
int Standing_At_Toll() {
    int n = 0;
    for (const auto& e : Entity_List)
        for (int t : TOLL_CELLS) n += e->Tile == t;
    return n;
}

// The functions hold no state of their own: `given` writes to the game's globals before the talk
// and `then` reads them after it. No row relies on another having run, so a row that continues a
// story sets the earlier outcome itself.
struct Row {
    const char* what;
    int person;
    std::function<void()> given;
    std::vector<std::string> picks;
    std::vector<std::string> never_offered;
    std::function<void()> then;
    // Keys typed into the message box a script opens (a lesson, a room), in order.
    std::string boxes = "";
};

// GoogleTest finds this by the argument's type and prints the row's description with a failure;
// without it the report would show the struct's raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

// The list is built once, on the first call, when the tests are registered and no game is running
// yet. Anything that needs Sys, Player or the map file must therefore stay inside the lambdas,
// which run during the test.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {"Maddock tells who the player was: the search for him ends and the amulet's begins",
         MADDOCK,
         [] { Sys->Quest[1] = 1; },
         {"You know me?", "And the amulet?", "I have to go."},
         {},
         [] {
             // In these rows a person's quest stands at 1 once given, at 9 when finished and at -1
             // when taken out of the journal. Not every entry works that way: 68 is a count of
             // dead salamanders.
             EXPECT_EQ(Sys->Quest[1], 9);
             EXPECT_EQ(Sys->Quest[2], 1);
         }},
        {"once heard, Maddock's story gives nothing again",
         MADDOCK,
         [] {
             Sys->Quest[1] = 9;
             Sys->Quest[2] = 1;
         },
         {"Tell me again where", "I have to go."},
         {"You know me?"},
         [] { EXPECT_EQ(Sys->Quest[2], 1); }},
        {"Grisel's key with 199 gold: no key, the gold and Leurik's quest kept",
         GRISEL,
         [] {
             // One coin below the price. The answer that pays is still offered and clicked, so it
             // is the script behind it that must refuse. Leurik's quest is set under way to show
             // that a failed purchase doesn't call it off.
             Player->Gold = 199;
             Sys->Quest[14] = 1;
         },
         {"I need to get into", "Here are two hundred", "Good day, warden."},
         {},
         [] {
             EXPECT_EQ(Player->Gold, 199);
             EXPECT_EQ(qvtest::Pack_Count("Crypt Key"), 0);
             EXPECT_EQ(Sys->Quest[16], 0);
             EXPECT_EQ(Sys->Quest[14], 1);
             EXPECT_TRUE(qvtest::Logged("You do not have enough gold!"));
         }},
        {"Grisel's key with 200 gold: the key bought, Leurik's quest called off",
         GRISEL,
         [] {
             // Exactly the price, so a check that asked for more than 200 would fail here.
             Player->Gold = 200;
             Sys->Quest[14] = 1;
         },
         {"I need to get into", "Here are two hundred", "Good day, warden."},
         {},
         [] {
             EXPECT_EQ(Player->Gold, 0);
             EXPECT_EQ(qvtest::Pack_Count("Crypt Key"), 1);
             // This 2 is the mark of the bought key; the next row and Leurik's last row start from
             // it.
             EXPECT_EQ(Sys->Quest[16], 2);
             EXPECT_EQ(Sys->Quest[14], -1) << "removed from the journal";
         }},
        {"the key bought, Grisel offers none again",
         GRISEL,
         [] {
             // Gold enough for a second key, so only the mark in quest 16 can be what keeps the
             // answer away.
             Player->Gold = 500;
             Sys->Quest[16] = 2;
         },
         {"Good day, warden."},
         {"I need to get into"},
         [] { EXPECT_EQ(Player->Gold, 500); }},
        {"with Leurik's key Grisel sells none, so Leurik's finished quest stays in the journal",
         GRISEL,
         [] {
             Player->Gold = 500;
             // The finished quest alone stands for having Leurik's key; none is put in the pack. A
             // purchase here would be expected to turn the 9 into -1, as in the row that buys the
             // key, which is why the paying answer must not appear.
             Sys->Quest[14] = 9;
         },
         {"I need to get into", "Leurik already gave", "Good day, warden."},
         {"Here are two hundred"},
         [] {
             EXPECT_EQ(Player->Gold, 500);
             EXPECT_EQ(Sys->Quest[14], 9);
             EXPECT_EQ(Sys->Quest[16], 0);
         }},
        {"Leurik gives his quest",
         LEURIK,
         [] {},
         {"What is down in your", "I'll clear them out", "Goodbye, Leurik."},
         {"Your basement is clear"},
         [] { EXPECT_EQ(Sys->Quest[14], 1); }},
        {"one salamander short: Leurik keeps his key",
         LEURIK,
         [] {
             Sys->Quest[14] = 1;
             // Taken from the map rather than written as 3, so the row stays one short if the
             // number of salamanders changes.
             Sys->Quest[68] = Basement_Salamanders() - 1;
         },
         {"About your basement", "Goodbye, Leurik."},
         {"Your basement is clear"},
         [] {
             EXPECT_EQ(Sys->Quest[14], 1);
             EXPECT_EQ(qvtest::Pack_Count("Crypt Key"), 0);
         }},
        {"every salamander dead: Leurik's key",
         LEURIK,
         [] {
             // The map's count and the number Leurik's tree waits for are kept in two places. If a
             // salamander is added to or taken from the map, this stops the setup and points to
             // the tree.
             ASSERT_EQ(Basement_Salamanders(), 4) << "his tree waits for four";
             Sys->Quest[14] = 1;
             Sys->Quest[68] = 4;
         },
         {"Your basement is clear", "You promised me", "Goodbye, Leurik."},
         {"About your basement", "I already have a key"},
         [] {
             EXPECT_EQ(Sys->Quest[14], 9);
             EXPECT_EQ(qvtest::Pack_Count("Crypt Key"), 1);
         }},
        {"the warden's key bought, the cleared basement earns thanks and no second key",
         LEURIK,
         [] {
             // The state Grisel's sale leaves behind: Leurik's quest at -1 and the key marked as
             // bought. The talk must still bring the quest to 9, but with no key in the pack.
             Sys->Quest[14] = -1;
             Sys->Quest[16] = 2;
             Sys->Quest[68] = Basement_Salamanders();
         },
         {"Your basement is clear", "I already have a key", "Goodbye, Leurik."},
         {"You promised me", "What is down in your"},
         [] {
             EXPECT_EQ(Sys->Quest[14], 9);
             EXPECT_EQ(qvtest::Pack_Count("Crypt Key"), 0);
         }},
        {"Hesham gives his quest",
         HESHAM,
         [] {},
         {"What are you brewing?", "I'll bring you ten", "I'll leave you"},
         {"[Give 10 Hive Larvae"},
         [] { EXPECT_EQ(Sys->Quest[65], 1); }},
        {"twelve larvae carried: Hesham takes ten and pays",
         HESHAM,
         [] {
             Sys->Quest[65] = 1;
             Sys->Quest[66] = 2;
             Player->Gold = 10;
             // Two more than he asks for, so the row can tell taking ten (12 - 10 = 2 left) from
             // taking them all. The 10 gold carried in likewise shows the pay being added: 10 +
             // 250 = 260.
             Give("Hive Larvae", 12);
         },
         {"[Give 10 Hive Larvae", "I'll leave you"},
         {},
         [] {
             EXPECT_EQ(Sys->Quest[65], 9);
             EXPECT_EQ(qvtest::Pack_Count("Hive Larvae"), 2);
             EXPECT_EQ(Player->Gold, 260);
             EXPECT_EQ(qvtest::Pack_Count("Potion of Greater Protection"), 1);
         }},
        {"without ten larvae Hesham asks for none",
         HESHAM,
         [] {
             Sys->Quest[65] = 1;
             Sys->Quest[66] = 0;
             Give("Hive Larvae", 9);
         },
         {"About the larvae", "I'll leave you"},
         {"[Give 10 Hive Larvae"},
         [] {
             EXPECT_EQ(Sys->Quest[65], 1);
             EXPECT_EQ(qvtest::Pack_Count("Hive Larvae"), 9);
         }},
        {"his quest done, Hesham takes no more larvae",
         HESHAM,
         [] {
             Sys->Quest[65] = 9;
             Sys->Quest[66] = 2;
             // Enough larvae to hand over, so the finished quest is the only reason for the answer
             // to be missing.
             Give("Hive Larvae", 10);
         },
         {"I'll leave you"},
         {"[Give 10 Hive Larvae", "About the larvae", "What are you brewing?"},
         [] { EXPECT_EQ(qvtest::Pack_Count("Hive Larvae"), 10); }},
        {"the toll with 74 gold: the gang turns on the player and stays",
         VIDAR,
         [] { Player->Gold = 74; },
         {"Fine. Take your gold."},
         {},
         [] {
             // One coin short: nothing is taken, and all four must be hostile and still on their
             // cells.
             EXPECT_EQ(Player->Gold, 74);
             EXPECT_TRUE(Gang_Hostile());
             EXPECT_EQ(Standing_At_Toll(), 4);
             EXPECT_TRUE(qvtest::Logged("Looks like you're a little short on gold"));
         }},
        {"the toll with 75 gold: paid, the four leave their cells",
         VIDAR,
         [] { Player->Gold = 75; },
         {"Fine. Take your gold."},
         {},
         [] {
             EXPECT_EQ(Player->Gold, 0);
             EXPECT_EQ(Standing_At_Toll(), 0);
             // Empty cells alone could mean that the gang had only stepped aside; this also
             // requires them to be gone from the entity list.
             EXPECT_EQ(Count(VIDAR) + Count(THUG), 0);
             EXPECT_TRUE(qvtest::Logged("we're drinkin' tonight"));
         }},
        {"the toll refused: the gang turns on the player, the gold kept",
         VIDAR,
         [] { Player->Gold = 300; },
         {"You'll not see a copper"},
         {},
         [] {
             // The player could have paid, so the gang's anger comes from the refusal and not from
             // a lack of gold.
             EXPECT_EQ(Player->Gold, 300);
             EXPECT_TRUE(Gang_Hostile());
             EXPECT_EQ(Standing_At_Toll(), 4);
         }},
        {"Mary gives her quest",
         MARY,
         [] {},
         {"Who are you waiting for?", "I'll look for Bradon.", "I must go."},
         {"I found this band"},
         [] { EXPECT_EQ(Sys->Quest[22], 1); }},
        {"Bradon's band brought to Mary",
         MARY,
         [] {
             Sys->Quest[22] = 1;
             Give("Bradon's Wedding Band");
         },
         {"I found this band", "I must go."},
         {},
         [] {
             EXPECT_EQ(Sys->Quest[22], 9);
             EXPECT_EQ(qvtest::Pack_Count("Bradon's Wedding Band"), 0);
         }},
        {"Garrett gives his quest",
         GARRETT,
         [] {},
         {"Why did you stop sailing?", "I'll look for it", "I'll leave you"},
         {"Is this your sextant?"},
         [] { EXPECT_EQ(Sys->Quest[11], 1); }},
        {"Garrett's sextant handed back",
         GARRETT,
         [] {
             Sys->Quest[11] = 1;
             Player->Gold = 5;
             Give("Antique Sextant");
         },
         {"Is this your sextant?", "I'll leave you"},
         {},
         [] {
             EXPECT_EQ(Sys->Quest[11], 9);
             // The 5 gold carried in shows that the reward is added to the purse: 5 + 200 = 205.
             EXPECT_EQ(Player->Gold, 205);
             EXPECT_EQ(qvtest::Pack_Count("Antique Sextant"), 0);
         }},
        {"Lilith dead: Abygale wakes the amulet",
         ABYGALE,
         [] {
             // This entry at 2 is what tells Abygale that Lilith is dead. The next row has the
             // same quest and amulet without it, and there the answer must not appear.
             Sys->Quest[74] = 2;
             Sys->Quest[3] = 1;
             Give("Strange Amulet");
         },
         {"Lilith is dead.", "Goodbye, Abygale."},
         {},
         [] {
             EXPECT_EQ(qvtest::Pack_Count("Strange Amulet"), 0);
             EXPECT_EQ(qvtest::Pack_Count("Amulet Passkey 26"), 1);
             EXPECT_EQ(Sys->Quest[3], -1) << "removed from the journal";
             EXPECT_EQ(Sys->Quest[8], 1);
         }},
        {"Lilith alive: Abygale leaves the amulet to her",
         ABYGALE,
         [] {
             Sys->Quest[3] = 1;
             Give("Strange Amulet");
         },
         {"Goodbye, Abygale."},
         {"Lilith is dead."},
         [] { EXPECT_EQ(qvtest::Pack_Count("Strange Amulet"), 1); }},
        {"a lesson in Alchemy from Hettie at level 0 costs 100",
         HETTIE,
         [] {
             Player->Gold = 100;
             Player->SKILL[SK_ALCHEMY] = 0;
         },
         {"Teach me to brew", "Thank you, Hettie."},
         {},
         [] {
             EXPECT_EQ(Player->SKILL[SK_ALCHEMY], 1);
             EXPECT_EQ(Player->Gold, 0);
         },
         "y"},
        {"a lesson in Survival from Hettie at level 2 costs 300",
         HETTIE,
         [] {
             // With the lesson before, this pins a price that rises with skill: level 0 to 1 costs
             // 100, level 2 to 3 costs 300. The spare 50 shows that only the price is taken.
             Player->Gold = 350;
             Player->SKILL[SK_SURVIVAL] = 2;
         },
         {"Teach me to live off", "Thank you, Hettie."},
         {},
         [] {
             EXPECT_EQ(Player->SKILL[SK_SURVIVAL], 3);
             EXPECT_EQ(Player->Gold, 50);
         },
         "y"},
        {"Sister Amara heals a hurt believer for a donation",
         AMARA,
         [] {
             Player->Axiom = "Virtuous";
             Player->Current_HP = 10;
             Player->Gold = 1000;
         },
         {"I am hurt.", "Thank you, Sister."},
         {},
         [] {
             EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
             // The size of the donation is left open: some gold must go, but not all of it.
             EXPECT_LT(Player->Gold, 1000);
             EXPECT_GT(Player->Gold, 0);
         },
         "o"},
        {"a night at the Owl's Roost: 15 gold and a bed inside",
         BRAM,
         [] { Player->Gold = 20; },
         {"I'd like a room"},
         {},
         [] {
             EXPECT_EQ(Player->Gold, 5);
             EXPECT_EQ(Player->Tile, BRAM_ROOM);
             // The remainder drops whole cycles of 1440 turns, so only the time of day is checked
             // and not which day it is.
             EXPECT_EQ(Sys->TGTurns % 1440, 0) << "woken at eight";
         },
         "i"},
    };
    return rows;
}

// The talk fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayAridellPeople : public qvtest::TalkPlay, public ::testing::WithParamInterface<Row> {};

// NPC_INTERACT returns only when the conversation is over, so the row's state, the keys for boxes
// and the answers to click must all be in place before it is called. The checks then read what it
// left behind.
TEST_P(PlayAridellPeople, AnswersLeaveTheStatesTheStoryNeeds) {
    const Row& row = GetParam();
    // The alchemist works in the crypt, which the map may not hold yet: his tree is what the
    // rows play, so he is set down beside the player where the map has no place for him.
    if (row.person == HESHAM && !Person(HESHAM)) {
        // Two tiles on from the player. The tile must be free, or the row stops here rather than
        // set him down in a wall.
        const int by = Player->Tile + 2;
        ASSERT_EQ(Map_Tile[static_cast<std::size_t>(by)].Barrier, BARRIER_FREE);
        Parse_Script("drop_ent " + std::to_string(HESHAM) + " " + std::to_string(by), Player->Tile, 0, 0);
    }
    // Looked up after the drop so that a Hesham just set down is found. His being friendly is
    // checked before the row's setup runs, so it is the map's state that is tested.
    const TEntityPtr person = Person(row.person);
    ASSERT_TRUE(person) << row.person << " lives on map 35";
    ASSERT_EQ(person->Alignment, ALIGN_FRIENDLY);
    row.given();
    for (char key : row.boxes) in_->NextModal().At(2).Type(static_cast<unsigned char>(key));
    Answer(row.picks);
    try {
        NPC_INTERACT(person);
    } catch (const qvtest::ScreenStillOpen&) {
        // This ends the test, so `then` doesn't run on a half-finished talk and bury the real
        // cause under further failures.
        FAIL() << "an answer was never offered; offered: " << ::testing::PrintToString(offered_)
               << "; shown: " << ::testing::PrintToString(shown_);
    }
    // Catches a conversation that closed by itself before all the picks were used, which throws
    // nothing.
    EXPECT_EQ(next_, row.picks.size()) << "every answer was clicked";
    // Searching backwards from position 0 can match only at the start, so a row need give just the
    // beginning of an answer. "[Give 10 Hive Larvae" stands for any answer that begins so.
    for (const std::string& text : row.never_offered)
        for (const std::string& o : offered_) EXPECT_NE(o.rfind(text, 0), 0u) << "offered: " << o;
    row.then();
}

// A row's name in the test's name: its words run together, each begun in capitals.
std::string Row_Name(const ::testing::TestParamInfo<Row>& info) {
    // GoogleTest wants parameter names that are unique and free of spaces and punctuation. "the
    // toll with 75 gold: paid" becomes "TheTollWith75GoldPaid". Two rows that differ only in
    // punctuation would collide.
    std::string name;
    bool word_start = true;
    for (const char c : std::string(info.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            // A space, colon or comma starts a new word, and a start already pending is kept
            // through whatever follows it. An apostrophe is dropped without starting one, so
            // "Grisel's key" gives "GriselsKey".
            word_start = word_start || c == ' ' || c == ':' || c == ',';
            continue;
        }
        name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        word_start = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayAridellPeople, ::testing::ValuesIn(Rows()), Row_Name);

} // namespace
