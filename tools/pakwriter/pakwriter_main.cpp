// qv_pakwriter [--version 1|1.1] OUT.pak DIR
// Packs every regular file under DIR into OUT.pak, named by its path relative to DIR.
#include "tools/pakwriter/pack_folder.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// Returns the exit code as well, so that main can leave with `return Usage()`: 2 stands for a
// wrong command line, 1 for a failed run.
int Usage() {
    std::fprintf(stderr, "usage: qv_pakwriter [--version 1|1.1] OUT.pak DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    qv::pakwriter::PakVersion version = qv::pakwriter::PakVersion::V1_1;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The option may stand before, between or after the two paths; when it is repeated, the
        // last one counts.
        if (a == "--version") {
            if (i + 1 >= argc) return Usage();
            const std::string v = argv[++i];
            if (v == "1")
                version = qv::pakwriter::PakVersion::V1;
            else if (v == "1.1")
                version = qv::pakwriter::PakVersion::V1_1;
            else
                return Usage();
        } else {
            args.push_back(a);
        }
    }
    if (args.size() != 2) return Usage();
    try {
        qv::pakwriter::PackFolder(args[0], args[1], version);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
