// qv_catalogue MANIFEST HEADER: writes the content catalogue (content/catalogue.h) of the art
// manifest and the catalogue files beside it. Every fault of the sources is reported as
// FILE:LINE: reason, all of them in one run, and then nothing is written; an unchanged
// header is left alone, so that nothing that includes it is built again.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/catalogue/catalogue.h"
#include "tools/catalogue/header.h"

namespace fs = std::filesystem;

namespace {

bool WriteIfChanged(const fs::path& path, const std::string& text) {
    std::string old;
    if (qv::tools::ReadTextFile(path.string(), old) && old == text) return true;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv_catalogue MANIFEST HEADER\n";
        return 2;
    }
    qv::tools::Errors errors;
    const qv::catalogue::Catalogue cat = qv::catalogue::ReadCatalogue(argv[1], errors);
    if (!errors.Empty()) {
        std::cerr << errors.Joined() << "\n";
        return 1;
    }
    if (!WriteIfChanged(argv[2], qv::catalogue::HeaderText(cat))) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
