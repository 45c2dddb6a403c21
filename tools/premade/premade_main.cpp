// qv_premade SHEET OUTDIR SOURCE.txt...
// Reads the master item sheet, then writes each source as the character file OUTDIR/<stem>
// (content/characters/fighter.txt becomes OUTDIR/fighter). Every fault of every source is
// reported as FILE:LINE before anything is written; each file is written aside and then
// renamed, so a failed run leaves no half-written character behind.
#include "items/master_item.h"
#include "persistence/formats/character_file.h"
#include "platform/stream.h"
#include "tools/common/records.h"
#include "tools/premade/premade_source.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

bool Write_File(const std::filesystem::path& path, const qv::CharacterFile& f) {
    const std::filesystem::path aside = path.string() + ".part";
    {
        const plat::StreamPtr stream = plat::OpenFile(aside.string(), false, true);
        if (!stream) return false;
        try {
            plat::LEStream out(stream);
            qv::Write_CharacterFile(out, f);
            if (!out.Flush()) throw plat::StreamWriteError("flush failed");
        } catch (const plat::StreamWriteError&) {
            stream->Close();
            std::error_code ec;
            std::filesystem::remove(aside, ec);
            return false;
        }
        stream->Close();
    }
    std::error_code ec;
    std::filesystem::rename(aside, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: qv_premade SHEET OUTDIR SOURCE.txt...\n");
        return 2;
    }
    const qv::SheetLoadResult sheet = qv::Load_Master_Item_Sheet(argv[1]);
    if (!sheet.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], sheet.error.c_str());
        return 1;
    }
    qv::tools::Errors errors;
    std::vector<std::pair<std::filesystem::path, qv::CharacterFile>> out;
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!qv::tools::ReadTextFile(argv[i], text)) {
            errors.Add(std::string(argv[i]) + ": cannot be read");
            continue;
        }
        const std::filesystem::path source(argv[i]);
        out.emplace_back(std::filesystem::path(argv[2]) / source.stem(),
                         qv::tools::ParsePremade(text, argv[i], errors));
    }
    if (!errors.Empty()) {
        std::fprintf(stderr, "%s\n", errors.Joined().c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    for (const auto& [path, f] : out) {
        if (!Write_File(path, f)) {
            std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
