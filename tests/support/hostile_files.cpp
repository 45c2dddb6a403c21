/*
 * Names each kind for a table of tests and puts one on disk at a given path; a filesystem call
 * that fails throws.
 */
#include "tests/support/hostile_files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qvtest {

const std::vector<HostileKind>& Hostile_Kinds() {
    static const std::vector<HostileKind> kinds = {
        {Hostile::LinkToDevZero, "a link to /dev/zero"},
        {Hostile::LinkToPasswd, "a link to /etc/passwd"},
        {Hostile::Folder, "a folder"},
        {Hostile::SparseGigabyte, "a sparse file of 1 GB"},
    };
    return kinds;
}

void Put_Hostile(const std::string& path, Hostile kind) {
    namespace sfs = std::filesystem;
    // Needed first, as a link cannot be created over something that exists; an old link goes, not
    // its target.
    sfs::remove_all(path);
    switch (kind) {
    case Hostile::LinkToDevZero:
        sfs::create_symlink("/dev/zero", path);
        break;
    case Hostile::LinkToPasswd:
        sfs::create_symlink("/etc/passwd", path);
        break;
    case Hostile::Folder:
        sfs::create_directory(path);
        // With a file inside, a plain remove of the folder fails.
        std::ofstream(path + "/inside") << "x";
        break;
    case Hostile::SparseGigabyte:
        std::ofstream(path).put('x');
        // Grows the one written byte to 1073741824 bytes.
        sfs::resize_file(path, std::uintmax_t{1} << 30);
        break;
    }
}

} // namespace qvtest
