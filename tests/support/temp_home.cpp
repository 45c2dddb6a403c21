/*
 * Makes scratch folders for tests, points HOME into one of them, and reads and writes whole files.
 * Homes may be nested if they end in reverse order, since each puts back the HOME it found.
 */
#include "tests/support/temp_home.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qvtest {

namespace {
std::string MakeScratch(const char* tag) {
    std::string templ = (std::filesystem::temp_directory_path() / (std::string("qv-") + tag + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so the string must be writable and already
    // complete.
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a scratch folder");
    return templ;
}
} // namespace

TempHome::TempHome() : path_(MakeScratch("home")) {
    if (const char* h = std::getenv("HOME")) {
        // Tells a HOME that was unset from one that was empty. The value is copied because setenv
        // may invalidate the pointer from getenv.
        had_home_ = true;
        old_home_ = h;
    }
    setenv("HOME", path_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(Documents());
}

TempHome::~TempHome() {
    if (had_home_)
        setenv("HOME", old_home_.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ec;
    // The error-code form does not throw on a failed removal, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ec);
}

TempDir::TempDir() : path_(MakeScratch("dir")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed too, so this check also reports a path that could not
    // be opened.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileText(const std::string& path) {
    // In blocks: a byte at a time through the stream's iterator costs the sanitised build
    // most of a test that reads whole save folders.
    std::ifstream in(path, std::ios::binary);
    std::string text;
    // A file of 70000 bytes comes as 65536, then 4464 from a read that fails but still has a
    // count, then 0. A file that cannot be opened gives an empty string.
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace qvtest
