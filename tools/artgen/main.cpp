// qv_artgen MANIFEST OUTDIR [FILE ...]: draws the pictures that the manifest lists into
// OUTDIR (only the named ones when files are given) and, on a full run, removes pictures
// that the manifest no longer lists. qv_artgen --contact-sheet ITEM_SHEET ICONS_PNG OUT_PNG
// writes the contact sheet of the item icons (contact_sheet.cpp). Every fault is reported with its file and line: a
// faulty manifest draws nothing, and a picture that cannot be drawn does not stop the others;
// either way the run exits non-zero.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/pixmap.h"
#include "tools/artgen/icons.h"
#include "tools/artgen/manifest.h"
#include "tools/artgen/styles.h"
#include "tools/common/records.h"
#include "tools/common/values.h"

namespace {

namespace fs = std::filesystem;
using namespace qv::art;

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

// Draws and writes one picture; a fault goes to `errors` with the picture's line.
void Draw(const Entry& e, const std::string& dir, const fs::path& outdir, qv::tools::Errors& errors) {
    try {
        plat::PixmapPtr pm = Render(e, dir);
        if (!plat::SavePixmapPNG(*pm, (outdir / e.file).string(), 9))
            e.Fail((outdir / e.file).string() + ": cannot be written");
    } catch (const ArtError& ex) {
        errors.Add(ex.what());
    } catch (const std::exception& ex) { // no memory, or a fault of the file system
        errors.Add(e.source, e.line, ex.what());
    }
}

// Every error on its own line (a recipe's errors come as one message, a line each).
int Report(const qv::tools::Errors& errors) {
    for (const std::string& m : errors.List())
        for (const std::string& line : qv::tools::SplitList(m, '\n'))
            std::fprintf(stderr, "qv_artgen: %s\n", line.c_str());
    return 1;
}

int Run(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--contact-sheet") return ContactSheet(argv[2], argv[3], argv[4]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_artgen MANIFEST OUTDIR [FILE ...]\n");
        return 2;
    }
    const std::string manifest = argv[1];
    const fs::path outdir = argv[2];
    std::set<std::string> only(argv + 3, argv + argc);
    const fs::path folder = fs::path(manifest).parent_path();
    const std::string dir = folder.empty() ? std::string(".") : folder.string();

    std::string text;
    if (!qv::tools::ReadTextFile(manifest, text)) throw ArtError(manifest + ": cannot be read");
    qv::tools::Errors errors;
    std::vector<Entry> entries = ParseManifest(text, fs::path(manifest).filename().string(), StyleKeyList(), errors);
    if (!errors.Empty()) return Report(errors);
    fs::create_directories(outdir);

    auto start = std::chrono::steady_clock::now();
    std::set<std::string> listed;
    for (const Entry& e : entries) {
        listed.insert(e.file);
        if (only.empty() || only.count(e.file)) Draw(e, dir, outdir, errors);
    }
    if (!errors.Empty()) return Report(errors);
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
