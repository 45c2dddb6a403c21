// The content check of scripts: each kind of fault found and told with its file and line,
// and the shipped item sheet, maps and texts free of them.
#include "shell/name_tables.h"
#include "tools/scriptcheck/content_scripts.h"
#include "tools/scriptcheck/script_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace qv::scriptcheck;

// These few names are all that the fault cases are judged by. Sounds and pictures stand in small
// letters here, yet SFX_quaff and REGMAP1.png pass below, so their case does not count; "Crypt
// key", "haste" and "(Zivadozi)" are faults, so items, effects and maps must match letter for
// letter.
ScriptNames FixtureNames() {
    ScriptNames n;
    n.items = {"Crypt Key", "Healing Elixir I", "Amulet Passkey 26", "Strange Amulet"};
    n.status_effects = {"Haste"};
    // Taken from the game's own table, so "Divine Light" must stay in it and "Divine Glow" out of
    // it for the gfx cases to hold.
    n.map_effects = Map_Effect_Names();
    n.maps = {"35", "14", "zivadozi"};
    n.sounds = {"sfx_quaff", "sfx_stats_open"};
    n.pictures = {"regmap1.png"};
    // The two block sets are separate: narrative 51 is looked up in this one, book 14 in the next,
    // and a number in one does not vouch for the other.
    n.story_blocks = {1, 51};
    n.book_blocks = {14};
    return n;
}

std::vector<std::string> Faults(const std::string& script) {
    return Check_Script({"f.txt", 7, script}, FixtureNames());
}

// Besides plain commands these cover a parenthesis with no space before it, keywords with
// capitals, a trailing ";" that starts no further command, and learn_book 36, which passes
// although the fixture has no book block 36.
TEST(ScriptCheck, SoundScriptsHaveNoFault) {
    const char* good[] = {
        "cond_health ; Message(You feel better.) ; Heal 15 0 ; Sound(SFX_quaff) ; to_flask",
        "sound(SFX_Stats_Open) ; book 14 ; learn_book 36",
        "Learn ; Remove",
        "rename_item (Strange Amulet) (Amulet Passkey 26) ; unlocked_with (Amulet Passkey 26)",
        "screen_fade_out ; map_port zivadozi ; map_port 14 ; updatezones ; areacheck ; screen_fade_in ;",
        "narrative 51 ; kill_narrative 1 ; notebox 14 ; effect (Haste) 2 ; gfx (Divine Light) 2965 0",
        "display (REGMAP1.png) ; give_item (Crypt Key) ; cond_item (Healing Elixir I)",
        "condition (Read it? ) (Yes) (No) ; quest 19 1",
    };
    // Comparing with an empty list, rather than asking for its size, prints the unexpected faults
    // themselves.
    for (const char* s : good) EXPECT_EQ(Faults(s), std::vector<std::string>{}) << s;
}

TEST(ScriptCheck, EachFaultWithItsPlace) {
    // Faults are listed in script order and in full. A capitalised name outside parentheses gives
    // one fault only: "Zivadozi" is reported although its lowered form is a known map, and
    // "crypt_key" is not reported again as an unknown item.
    const struct {
        const char* script;
        std::vector<std::string> faults;
    } cases[] = {
        // Each word is skipped alone, so the argument of an unknown command is one more.
        {"heal 5 0 ; teleport 14",
         {"f.txt:7: \"teleport\" is no script keyword", "f.txt:7: \"14\" is no script keyword"}},
        // The word the interpreter skips; the number after it is read as a keyword too.
        {"(Heal) 15 0",
         {"f.txt:7: \"Heal\" is no script keyword", "f.txt:7: \"15\" is no script keyword",
          "f.txt:7: \"0\" is no script keyword"}},
        {"heal 5", {"f.txt:7: \"heal\" takes 2 arguments, the script ends after 1"}},
        {"sound", {"f.txt:7: \"sound\" takes 1 argument, the script ends after 0"}},
        {"heal 5 ; remove ; to_flask", {"f.txt:7: \"heal\" takes 2 arguments: the keyword \"remove\" is read as one"}},
        {"map_port Zivadozi",
         {"f.txt:7: \"map_port\": the name \"zivadozi\" has capitals outside parentheses, and reaches the command "
          "in small letters"}},
        {"give_item Crypt_Key",
         {"f.txt:7: \"give_item\": the name \"crypt_key\" has capitals outside parentheses, and reaches the "
          "command in small letters"}},
        {"give_item (Crypt key)", {"f.txt:7: \"give_item\": no item is named \"Crypt key\""}},
        {"remove_item (Cellar Key) ; cond_item (X) ; drop_item (Y) ; convert (Z) ; unlocked_with (W)",
         {"f.txt:7: \"remove_item\": no item is named \"Cellar Key\"", "f.txt:7: \"cond_item\": no item is named \"X\"",
          "f.txt:7: \"drop_item\": no item is named \"Y\"", "f.txt:7: \"convert\": no item is named \"Z\"",
          "f.txt:7: \"unlocked_with\": no item is named \"W\""}},
        {"effect (haste) 1", {"f.txt:7: \"effect\": no effect is named \"haste\""}},
        {"gfx (Divine Glow) 12 0", {"f.txt:7: \"gfx\": no map effect is named \"Divine Glow\""}},
        {"map 36 ; map_port (Zivadozi)",
         {"f.txt:7: \"map\": no map is named \"36\"", "f.txt:7: \"map_port\": no map is named \"Zivadozi\""}},
        {"sound (SFX_Quaf)", {"f.txt:7: \"sound\": no sound is named \"SFX_Quaf\""}},
        {"display (regmap2.png)", {"f.txt:7: \"display\": no picture is named \"regmap2.png\""}},
        {"narrative 52 ; book 13 ; notebox x",
         {"f.txt:7: \"narrative\": narrative.txt has no block 52", "f.txt:7: \"book\": books.txt has no block 13",
          "f.txt:7: \"notebox\": \"x\" is no block number"}},
    };
    // The whole lists are compared, so a surplus, missing or reordered fault fails as well as a
    // wrong text.
    for (const auto& c : cases) EXPECT_EQ(Faults(c.script), c.faults) << c.script;
}

TEST(ScriptCheck, TextAndSheetScriptsAtTheirLines) {
    std::vector<ScriptSource> scripts;
    std::set<int> blocks;
    // The input mixes in what a reader could trip on: a blank after the number 3, CRLF line ends,
    // a block without a script and the number 8 standing twice.
    Read_Text_Scripts("3 \r\nA note. |quest 19 1|\r\n8\r\nNo script.\r\n8\r\nTwo |sound (a)| parts |; book 8\r\n",
                      "books.txt", scripts, blocks);
    EXPECT_EQ(blocks, (std::set<int>{3, 8}));
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].line, 2);
    EXPECT_EQ(scripts[0].script, "quest 19 1");
    EXPECT_EQ(scripts[1].line, 6);
    // From "Two |sound (a)| parts |; book 8" the pieces "sound (a)" and "; book 8" are kept and "
    // parts " between them is dropped.
    EXPECT_EQ(scripts[1].script, "sound (a); book 8") << "the scripts of a text run joined, a lone \"|\" to the end";

    // Emptied so that the count and index 0 below speak of the sheet's scripts alone.
    scripts.clear();
    std::set<std::string> items;
    // Fields 3 to 21, then the script.
    const std::string row = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
    Read_Sheet_Scripts("\"H\",\"Name\"" + row + "\"Script\"\r\n\"IC_MISC\",\"Apple\"" + row +
                           "\"heal 1 1\"\r\n\"IC_MISC\",\"Ash\"" + row + "\r\n",
                       "sheet.csv", scripts, items);
    // The heading row gives no item, while Ash is named although its script field is empty; only
    // Apple adds a script.
    EXPECT_EQ(items, (std::set<std::string>{"Apple", "Ash"}));
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0].line, 2);
    EXPECT_EQ(scripts[0].script, "heal 1 1");
}

TEST(ScriptCheck, ShippedContentPasses) {
    ContentScripts content = Read_Content_Scripts(QV_SOURCE_DIR);
    EXPECT_EQ(content.errors, std::vector<std::string>{});
    // The effect names come from the game's table, and its empty entries are left out, since an
    // empty string in the set would count as a known name.
    for (const std::string_view e : qv::EFFECT_DESCRIPTION)
        if (!e.empty()) content.names.status_effects.insert(std::string(e));
    // Every source is read: the sheet's potions, the start map and its cellar, the texts.
    const auto from = [&](const std::string& file) {
        // Matches the path exactly as the reader stores it, relative to the source folder and with
        // forward slashes.
        return std::count_if(content.scripts.begin(), content.scripts.end(),
                             [&](const ScriptSource& s) { return s.file == file; });
    };
    // Without these counts a source that yielded no scripts would have no faults either, and the
    // test would pass having checked nothing.
    EXPECT_GT(from("content/embedded/master_item_sheet.csv"), 100);
    EXPECT_GT(from("content/maps/35.tmx"), 0);
    EXPECT_GT(from("content/maps/25_basement.tmx"), 0);
    EXPECT_GT(from("content/embedded/books.txt"), 0);
    EXPECT_GT(from("content/embedded/narrative.txt"), 0);
    for (int b = 30; b <= 44; ++b) EXPECT_TRUE(content.names.book_blocks.count(b)) << b;
    for (int b : {1, 2, 51, 52, 63, 76, 77}) EXPECT_TRUE(content.names.story_blocks.count(b)) << b;
    std::vector<std::string> faults;
    // Faults of every script are gathered before any is reported, so one run shows them all.
    for (const ScriptSource& s : content.scripts)
        for (std::string& f : Check_Script(s, content.names)) faults.push_back(std::move(f));
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

} // namespace
