#include "tools/scriptcheck/content_scripts.h"

#include "script/tokenizer.h"
#include "tools/common/records.h"
#include "tools/mapc/tmx_document.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::scriptcheck {

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::vector<std::string> Lines(const std::string& text) {
    return tools::TextLines(text);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A number line as the reader takes it: blanks, a sign, digits.
int BlockNumber(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    long value = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && value < 1000000; ++i)
        value = value * 10 + (line[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

// The names that "rename_item" gives: later scripts may ask for the item by its new name.
void AddRenamedItems(const std::vector<ScriptSource>& scripts, std::set<std::string>& items) {
    for (const ScriptSource& s : scripts) {
        const auto tokens = Tokenize_Script(s.script);
        for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
            if (tokens[i] == "rename_item") items.insert(tokens[i + 2]);
    }
}

} // namespace

void Read_Text_Scripts(const std::string& text, const std::string& file, std::vector<ScriptSource>& scripts,
                       std::set<int>& blocks) {
    const auto lines = Lines(text);
    for (std::size_t n = 0; n + 1 < lines.size(); n += 2) {
        blocks.insert(BlockNumber(lines[n]));
        std::string script;
        bool inside = false;
        for (const char c : lines[n + 1]) {
            if (c == '|')
                inside = !inside;
            else if (inside)
                script += c;
        }
        if (!script.empty()) scripts.push_back({file, static_cast<int>(n + 2), script});
    }
}

void Read_Sheet_Scripts(const std::string& text, const std::string& file, std::vector<ScriptSource>& scripts,
                        std::set<std::string>& items) {
    const auto lines = Lines(text);
    // The first line is the header and item 1, whose script is a column title.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::vector<std::string> fields(1);
        for (const char c : lines[n]) {
            if (c == ',')
                fields.emplace_back();
            else if (c != '"')
                fields.back() += c;
        }
        if (fields.size() > 1) items.insert(fields[1]);
        if (fields.size() >= 22 && !fields[21].empty()) scripts.push_back({file, static_cast<int>(n + 1), fields[21]});
    }
}

ContentScripts Read_Content_Scripts(const std::string& source_dir) {
    ContentScripts out;
    const fs::path root(source_dir);
    const auto read = [&](const std::string& rel, std::string& text) {
        if (ReadFile(root / rel, text)) return true;
        out.errors.push_back(rel + ":0: cannot be read");
        return false;
    };
    std::string text;
    if (read("content/embedded/master_item_sheet.csv", text))
        Read_Sheet_Scripts(text, "content/embedded/master_item_sheet.csv", out.scripts, out.names.items);
    if (read("content/embedded/narrative.txt", text))
        Read_Text_Scripts(text, "content/embedded/narrative.txt", out.scripts, out.names.story_blocks);
    if (read("content/embedded/books.txt", text))
        Read_Text_Scripts(text, "content/embedded/books.txt", out.scripts, out.names.book_blocks);

    // Maps: every object's and creature's "Script" property, at its line.
    std::vector<fs::path> maps;
    for (const auto& e : fs::directory_iterator(root / "content/maps"))
        if (e.path().extension() == ".tmx") maps.push_back(e.path());
    std::sort(maps.begin(), maps.end());
    for (const fs::path& p : maps) {
        out.names.maps.insert(p.stem().string());
        const std::string rel = fs::relative(p, root).string();
        mapc::TmxMap tmx;
        tools::Errors errors;
        if (!mapc::ReadTmx(p.string(), tmx, errors)) {
            out.errors.push_back(rel + ":0: cannot be read as a map");
            continue;
        }
        for (const mapc::ObjectGroup& g : tmx.groups)
            for (const mapc::TmxObject& o : g.objects)
                for (const mapc::Property& prop : o.properties)
                    if (prop.name == "Script" && !prop.value.empty())
                        out.scripts.push_back({rel, prop.line, prop.value});
    }

    // A sound is the path that starts a manifest line, "sound/" + name + ".wav"; the lines
    // that start with "+" add layers to the sound above them.
    if (read("content/sound/manifest", text))
        for (const std::string& line : Lines(text)) {
            std::istringstream words(line);
            std::string first;
            if (!(words >> first)) continue;
            first = Lower(first);
            if (first.starts_with("sound/") && first.ends_with(".wav"))
                out.names.sounds.insert(first.substr(6, first.size() - 10));
        }
    // A picture is the first word of a manifest line that is no comment.
    if (read("content/art/manifest", text))
        for (const std::string& line : Lines(text)) {
            std::istringstream words(line);
            std::string first;
            if (words >> first && first[0] != '#') out.names.pictures.insert(Lower(first));
        }
    out.names.map_effects = Map_Effect_Names();
    AddRenamedItems(out.scripts, out.names.items);
    // A person's answer may rename an item that a map's lock then asks for (the amulet that
    // becomes the Repository's passkey): the trees' scripts name items too. The trees' own
    // scripts are checked by the tree compiler; here only the names they give are taken.
    std::vector<ScriptSource> answers;
    if (fs::is_directory(root / "content/dialogue"))
        for (const auto& e : fs::directory_iterator(root / "content/dialogue")) {
            if (e.path().extension() != ".txt" || !ReadFile(e.path(), text)) continue;
            for (const std::string& line : Lines(text))
                if (line.starts_with("script ")) answers.push_back({"", 0, line.substr(7)});
        }
    AddRenamedItems(answers, out.names.items);
    return out;
}

} // namespace qv::scriptcheck
