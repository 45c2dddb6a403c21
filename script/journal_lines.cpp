// The journal's lines, built once per opening from the quest table.
#include "script/quest_journal.h"
#include "script/script.h"
#include "script/word_lines.h"
#include "shell/name_tables.h"
#include "shell/system.h"

namespace qv {

std::vector<std::string> Journal_Lines(const TextMeasure& width) {
    WordLines page(0);
    for (int n = 1; Sys && n <= QUEST_LAST; ++n) {
        const auto text = Quest_TX[static_cast<std::size_t>(n)];
        if (Sys->Quest[static_cast<std::size_t>(n)] != QUEST_ACTIVE || text.empty()) continue;
        for (const char c : text) {
            page.word += c;
            if (c == ' ') page.Place(width, JOURNAL_LINE_WIDTH, true);
        }
        // The last word of an entry may reach a little further than the others.
        page.Place(width, JOURNAL_LAST_WORD_WIDTH, false);
        page.Down(2);
    }
    // The last line that holds text: two past it stand the separator and the next start.
    page.lines.resize(page.line >= 2 ? page.line - 1 : 1);
    return page.lines;
}

} // namespace qv
