// qv_artgen MANIFEST OUTDIR [FILE ...]: draws the pictures that the manifest lists into
// OUTDIR (only the named ones when files are given) and, on a full run, removes pictures
// that the manifest no longer lists. Exits non-zero on the first error.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/pixmap.h"
#include "tools/artgen/manifest.h"
#include "tools/artgen/styles.h"

namespace {

namespace fs = std::filesystem;
using namespace qv::art;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

plat::PixmapPtr Render(const Entry& e, const std::string& dir) {
    const Style* style = nullptr;
    for (const Style& s : AllStyles())
        if (s.name == e.style) style = &s;
    if (!style) e.Fail("unknown style \"" + e.style + "\"");
    Job job(e, dir);
    style->fn(job);
    int cols = ChooseCols(e);
    int rows = (e.count + cols - 1) / cols;
    plat::PixmapPtr pm = plat::CreatePixmap(cols * e.cell_w, rows * e.cell_h);
    if (!pm) e.Fail("picture too large");
    for (int i = 0; i < e.count; ++i) job.Cell(i).WriteTo(*pm, (i % cols) * e.cell_w, (i / cols) * e.cell_h);
    return pm;
}

int Run(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_artgen MANIFEST OUTDIR [FILE ...]\n");
        return 2;
    }
    const std::string manifest = argv[1];
    const fs::path outdir = argv[2];
    std::set<std::string> only(argv + 3, argv + argc);
    std::string dir = fs::path(manifest).parent_path().string();
    if (dir.empty()) dir = ".";

    std::vector<Entry> entries = ParseManifest(ReadAll(manifest), StyleKeyList());
    fs::create_directories(outdir);

    auto start = std::chrono::steady_clock::now();
    std::set<std::string> listed;
    for (const Entry& e : entries) {
        listed.insert(e.file);
        if (!only.empty() && !only.count(e.file)) continue;
        plat::PixmapPtr pm = Render(e, dir);
        if (!plat::SavePixmapPNG(*pm, (outdir / e.file).string(), 9))
            throw ArtError((outdir / e.file).string() + ": cannot be written");
    }
    if (only.empty()) {
        // A picture the manifest dropped must not reach the archive.
        for (const auto& de : fs::directory_iterator(outdir)) {
            std::string name = de.path().filename().string();
            if (de.is_regular_file() && de.path().extension() == ".png" && !listed.count(name)) fs::remove(de.path());
        }
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("qv_artgen: %zu pictures in %.1f s\n", only.empty() ? entries.size() : only.size(), secs);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "qv_artgen: %s\n", ex.what());
        return 1;
    }
}
