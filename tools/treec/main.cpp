// qv_treec FONT SOURCE_DIR [--out DIR] TREE...: reads each content/dialogue/<ID>.txt, checks
// it against the creature sheet, the item sheet, the scripts' names and the game's font, and
// with --out writes DIR/<ID>.tre. Every fault is printed as FILE:LINE: reason; any fault
// fails the run and writes nothing.
#include "dialogue/merchant_table.h"
#include "platform/gfx.h"
#include "platform/stream.h"
#include "shell/name_tables.h"
#include "tools/common/values.h"
#include "tools/scriptcheck/content_scripts.h"
#include "tools/treec/tree_source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace qv;

// The creature sheet's identifiers: the second field of every line after the header.
std::set<int> Sheet_Persons(const std::string& text) {
    // The search for the first line feed steps over the header; a sheet without one gives an empty
    // set.
    std::set<int> ids;
    std::size_t pos = text.find('\n');
    while (pos != std::string::npos && pos + 1 < text.size()) {
        const std::size_t next = text.find('\n', pos + 1);
        const std::string line = text.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        const std::size_t a = line.find(',');
        if (a != std::string::npos) {
            const std::size_t b = line.find(',', a + 1);
            int id = 0;
            // For the line "7,51,Guard" a is 1 and b is 4, so "51" is parsed. With no second comma
            // the length is huge and substr stops at the line's end. A field that is no whole
            // number is passed over.
            if (tools::ParseInt(line.substr(a + 1, b - a - 1), id)) ids.insert(id);
        }
        pos = next;
    }
    return ids;
}

// Writes beside the target and renames at the end, so a failed write leaves an earlier file at the
// target as it was.
bool Write(const std::string& path, const plat::Bytes& bytes) {
    const std::string tmp = path + ".part";
    {
        // The inner block closes the file before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: qv_treec FONT SOURCE_DIR [--out DIR] TREE...\n";
        return 2;
    }
    const std::string source_dir = argv[2];
    std::string out_dir;
    std::vector<std::string> files;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out_dir = argv[++i];
        else
            files.push_back(a);
    }
    const plat::gfx::FontPtr font = plat::gfx::LoadImageFont(argv[1], 12, plat::gfx::SMOOTHFONT);
    if (!font) {
        std::cerr << argv[1] << ": the game's font cannot be read\n";
        return 1;
    }
    // Must come before a tree is validated: TextWidth is given no font, so it measures in the one
    // set here.
    plat::gfx::SetImageFont(font);

    tools::Errors errors;
    std::string sheet;
    // A missing sheet is only noted here; the run goes on so that the faults of the trees are
    // reported together with it.
    if (!tools::ReadTextFile(source_dir + "/content/embedded/entities.csv", sheet))
        errors.Add("content/embedded/entities.csv: cannot be read");
    scriptcheck::ContentScripts content = scriptcheck::Read_Content_Scripts(source_dir);
    for (const std::string& e : content.errors) errors.Add(e);
    // Scripts may name these effects, so they join the known names before a script is checked;
    // empty slots of the table are no names.
    for (const std::string_view e : EFFECT_DESCRIPTION)
        if (!e.empty()) content.names.status_effects.insert(std::string(e));

    treec::TreeContext context;
    context.persons = Sheet_Persons(sheet);
    context.items = content.names.items;
    context.merchant_key = [](const std::string& key) { return Find_Merchant(key) != nullptr; };
    context.check_script = [&](const std::string& file, int line, const std::string& script) {
        return scriptcheck::Check_Script({file, line, script}, content.names);
    };
    context.width = [](const std::string& s) { return plat::gfx::TextWidth(s); };

    std::vector<std::pair<std::string, plat::Bytes>> trees;
    for (const std::string& path : files) {
        const std::filesystem::path p(path);
        // lexically_relative gives an empty path when the two cannot be related, as with one
        // absolute and one relative; the path is then shown as given.
        const std::string shown =
            p.lexically_relative(source_dir).empty() ? path : p.lexically_relative(source_dir).string();
        std::string text;
        if (!tools::ReadTextFile(path, text)) {
            errors.Add(shown + ": cannot be read");
            continue;
        }
        int id = 0;
        if (!tools::ParseInt(p.stem().string(), id)) {
            errors.Add(shown, 1, "a tree is named by its person's number");
            continue;
        }
        const auto tree = treec::Read_Tree_Source(text, shown, errors);
        treec::Validate_Tree(tree, id, shown, context, errors);
        // The bytes wait in memory until every tree has been checked, since a fault in the last
        // one must keep the first from being written.
        trees.emplace_back(std::to_string(id), treec::Tree_Bytes(tree));
    }
    if (!errors.Empty()) {
        std::cerr << errors.Joined() << "\n";
        return 1;
    }
    // Without --out the run is a check only and ends with 0.
    if (!out_dir.empty()) {
        std::filesystem::create_directories(out_dir);
        for (const auto& [id, bytes] : trees)
            if (!Write(out_dir + "/" + id + ".tre", bytes)) {
                std::cerr << out_dir << "/" << id << ".tre: cannot be written\n";
                return 1;
            }
    }
    return 0;
}
