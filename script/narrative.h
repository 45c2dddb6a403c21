// Story and book texts: a numbered block of "narrative.txt" (told once a game) or of
// "books.txt", with the player's name put in, shown in the message log or in the paged
// reading window, and its embedded script run after the window has closed.
#pragma once

#include "ui/message_log.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Where a text comes from.
inline constexpr int NARRATIVE_STORY = 0; // "narrative.txt", told once
inline constexpr int NARRATIVE_BOOK = 1;  // "books.txt"
// How it is shown.
inline constexpr int LAYOUT_STORY = 0; // the message log, or the big window past 600 characters
inline constexpr int LAYOUT_NOTE = 1;  // the note sheet
inline constexpr int LAYOUT_BIG = 2;   // the big window with its shadow

inline constexpr const char* NARRATIVE_FILE = "incbin::incbin/narrative.txt";
inline constexpr const char* BOOKS_FILE = "incbin::incbin/books.txt";

// A story text longer than this goes to the reading window.
inline constexpr std::size_t NARRATIVE_LOG_LIMIT = 600;
// Lines of the reading window's page, and the width a line must stay under.
inline constexpr int NARRATIVE_PAGE_LINES = 21;
inline constexpr int NARRATIVE_LINE_WIDTH = 335;

// The text of the last pair of the file whose number line reads as the block; empty when
// none does or the file cannot be opened.
std::string Narrative_Text(const std::string& file, int block);

// A text split at its "|" marks: what is shown and the embedded script.
struct NarrativeParts {
    std::string shown;
    std::string script;
};
NarrativeParts Split_Narrative(const std::string& text);

// The reading window's lines: entry 0 unused, the text from line 1, "*" two lines down;
// as many entries as the text needs (its last index is the line count).
std::vector<std::string> Narrative_Lines(const std::string& shown, const TextMeasure& width);

// Shows the block of the source in the layout; always 0.
int Narrative(int block, int source, int layout);

} // namespace qv
