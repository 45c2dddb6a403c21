// Loading pictures from the built archive the way the game does ("pak::" URLs through the
// archive manager into images), against libpng alone decoding the same entries into one
// new buffer each, with the same pixel format. Warm and in a fresh process.
#include "bench/bench_process.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/pak_stream_factory.h"
#include "resources/pakfile.h"
#include "resources/pakfile_manager.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace gfx = plat::gfx;

// Times the same list of pictures through two paths: LoadImages asks the graphics layer for images
// by URL, while DecodeWithLibpng takes each entry's bytes from the archive manager and gives them
// to libpng. Both fit the `pass` parameter of Warm and Fresh, which run them over kStartup or over
// what Everything finds. Warm loops in this process; Fresh makes one pass inside a child task that
// a benchmark names to bench::RunChild. Both call Archive before timing, since the URLs need the
// stream it registers.
const std::string kGame = QV_GAME_DIR;

// A strip gives its cell size in pixels and its number of cells, as player.png does with 216 cells
// of 52 by 52. An entry with a name alone keeps count at 0. The libpng path uses only the name and
// decodes the picture whole.
struct Picture {
    std::string file;
    int cw = 0, ch = 0, count = 0; // 0: one cell of the whole picture
};

// The strips and single pictures the game loads before its launch window.
const std::vector<Picture> kStartup = {
    {"iso_tileset_base.png", 52, 26, 148},
    {"iso_tileset_obj_a.png", 52, 52, 96},
    {"iso_tileset_obj_b.png", 52, 78, 60},
    {"iso_tileset_obj_c.png", 52, 78, 60},
    {"iso_tileset_base_decals.png", 52, 26, 192},
    {"iso_tileset_obj_decals.png", 52, 78, 60},
    {"iso_trees.png", 52, 130, 5},
    {"grid.png"},
    {"Water_Phase.png", 52, 26, 20},
    {"Fire_Phase.png", 52, 52, 10},
    {"Torch_Flame3.png", 18, 30, 10},
    {"player.png", 52, 52, 216},
    {"items_mastersheet.png", 42, 42, 240},
    {"magitemglow.png"},
    {"sunmoon.png"},
    {"combcorn.png"},
    {"phasedial.png"},
    {"QT1.png"},
    {"QT2.png", 200, 22, 8},
    {"QT3.png", 200, 22, 8},
    {"Menu_Bar.png", 40, 33, 20},
    {"LevelUp.png"},
    {"SOL1.png"},
    {"SOL2.png"},
    {"CompassTiles.png", 20, 20, 8},
    {"bar_colors.png", 88, 11, 10},
    {"TinyNums.png", 5, 7, 10},
    {"Player_Marker.png"},
    {"pixelpoint.png"},
    {"reticle.png", 52, 25, 5},
    {"OL_Cloak.png", 52, 52, 216},
    {"fx_element.png"},
    {"fx_element_smoke.png"},
    {"fx_gib.png"},
    {"fx_blast.png"},
    {"fx_divine.png"},
    {"gfx_red_star.png"},
    {"gfx_green_star.png"},
    {"gfx_blue_star.png"},
    {"menu_firefly.png"},
    {"bubble.png"},
    {"fx_entangle.png"},
    {"fx_woodgib.png"},
    {"fx_snowflake.png"},
    {"gfx_white_star.png"},
    {"gfx_item_flare.png"},
    {"iso_mousemap.png"},
    {"linux_launch.png"},
};

// The static runs the creation and the registration once, on the first call, and its pointer keeps
// the manager alive for the rest of the run.
std::shared_ptr<qv::TPakFileManager> Archive() {
    static const auto man = [] {
        auto m = qv::TPakFileManager::Create(kGame, ".pak");
        qv::RegisterPakFileStream(m, "pak");
        return m;
    }();
    return man;
}

// Every picture in the archive, each as one image.
std::vector<Picture> AllPictures() {
    // Opens gfx.pak by itself just to collect names. If it cannot be opened the list is empty,
    // which Warm and Fresh report as an error.
    std::vector<Picture> all;
    const auto pak = qv::TPakFile::Create(kGame + "/gfx.pak");
    if (!pak) return all;
    // The length test comes first so that size() - 4 cannot wrap round on a short name. The match
    // is case-sensitive.
    for (const auto& item : pak->Items)
        if (item->Name.size() > 4 && item->Name.compare(item->Name.size() - 4, 4, ".png") == 0)
            all.push_back(Picture{item->Name});
    return all;
}

// Built on first use, so runs over kStartup do not open the archive for it, and kept so that later
// benchmarks reuse the same list.
const std::vector<Picture>& Everything() {
    static const std::vector<Picture> all = AllPictures();
    return all;
}

// The game's way: through the stream layer and the archive into images with cells.
std::vector<gfx::ImagePtr> LoadImages(const std::vector<Picture>& list) {
    std::vector<gfx::ImagePtr> out;
    out.reserve(list.size());
    for (const auto& p : list) {
        const std::string url = "pak::" + p.file;
        // A count above 0 cuts the picture into that many cells from cell 0 on; "grid.png" has
        // none and is loaded whole as "pak::grid.png".
        auto img = p.count ? gfx::LoadAnimImage(url, p.cw, p.ch, 0, p.count) : gfx::LoadImage(url);
        // One failure ends the whole pass, so a shorter list is not timed as if it were complete.
        if (!img) throw std::runtime_error("cannot load " + p.file);
        out.push_back(std::move(img));
    }
    return out;
}

// Owns one decoded picture; size is in bytes, not pixels.
struct Decoded {
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t size = 0;
};

// libpng alone: the entry's bytes decoded once into one new buffer, nothing else; with
// `map`, the buffer's pages are mapped at once, as the layer does with its own.
std::vector<Decoded> DecodeWithLibpng(const std::vector<Picture>& list, bool map) {
    std::vector<Decoded> out;
    out.reserve(list.size());
    const auto man = Archive();
    for (const auto& p : list) {
        const auto item = man->GetItem(p.file);
        if (!item) throw std::runtime_error("no entry " + p.file);
        png_image image;
        // libpng's simplified reader wants the structure zeroed and its version set before the
        // first call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        // This reads the header and fills in width and height, so the format and the size can only
        // be settled after it.
        if (!png_image_begin_read_from_memory(&image, item->Data->data(), item->Data->size()))
            throw std::runtime_error("libpng cannot read " + p.file);
        image.format = PNG_FORMAT_BGRA;
        // Has 16-bit pictures that carry no colour space information read as sRGB rather than
        // linear.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        // Four bytes a pixel: a picture of 100 by 50 needs 20000 bytes.
        Decoded d{nullptr, PNG_IMAGE_SIZE(image)};
        d.pixels = bench::NewBuffer(d.size, map);
        // The stride of 0 means rows packed without gaps, which is what the size above allows for.
        // No background is needed because the format keeps alpha.
        if (!png_image_finish_read(&image, nullptr, d.pixels.get(), 0, nullptr)) {
            png_image_free(&image);
            throw std::runtime_error("libpng cannot decode " + p.file);
        }
        out.push_back(std::move(d));
    }
    return out;
}

// The list is checked before the loop, and an exception from a pass becomes an error on this
// benchmark instead of leaving it.
template <class F> void Warm(benchmark::State& state, const std::vector<Picture>& list, F pass) {
    Archive();
    if (list.empty()) return state.SkipWithError("gfx.pak is not built");
    try {
        // The returned vector dies at the end of the statement, so each iteration also pays for
        // freeing its pictures.
        for (auto _ : state) benchmark::DoNotOptimize(pass(list).data());
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    // Counts pictures, not passes: 10 iterations over the 48 of kStartup give 480 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
}

// Fixes `map` so that the decoder takes a list alone, as `pass` is called.
std::vector<Decoded> Libpng(const std::vector<Picture>& list) {
    return DecodeWithLibpng(list, false);
}
std::vector<Decoded> LibpngMapped(const std::vector<Picture>& list) {
    return DecodeWithLibpng(list, true);
}

void BM_Startup_LoadImages_Warm(benchmark::State& state) {
    Warm(state, kStartup, LoadImages);
}
void BM_Startup_Libpng_Warm(benchmark::State& state) {
    Warm(state, kStartup, Libpng);
}
void BM_Startup_LibpngMapped_Warm(benchmark::State& state) {
    Warm(state, kStartup, LibpngMapped);
}
void BM_All_LoadImages_Warm(benchmark::State& state) {
    Warm(state, Everything(), LoadImages);
}
void BM_All_Libpng_Warm(benchmark::State& state) {
    Warm(state, Everything(), Libpng);
}
void BM_All_LibpngMapped_Warm(benchmark::State& state) {
    Warm(state, Everything(), LibpngMapped);
}

// In a new process the archive is read first (not timed), then the pictures are loaded and
// kept, as the game keeps them.
template <class F> void Fresh(bench::ChildClock& c, const std::vector<Picture>& list, F pass) {
    Archive();
    if (list.empty()) throw std::runtime_error("gfx.pak is not built");
    c.Start();
    // Held past Stop, so that freeing the pictures is not timed, unlike in Warm.
    const auto kept = pass(list);
    c.Stop();
    benchmark::DoNotOptimize(kept.data());
}
// The names here must match the strings given to bench::RunChild below.
QV_CHILD_TASK("startup_images", [](bench::ChildClock& c) { Fresh(c, kStartup, LoadImages); });
QV_CHILD_TASK("startup_libpng", [](bench::ChildClock& c) { Fresh(c, kStartup, Libpng); });
QV_CHILD_TASK("startup_libpng_mapped", [](bench::ChildClock& c) { Fresh(c, kStartup, LibpngMapped); });
// Everything() is evaluated as an argument, before Fresh starts the clock, so listing the archive
// is not timed.
QV_CHILD_TASK("all_images", [](bench::ChildClock& c) { Fresh(c, Everything(), LoadImages); });
QV_CHILD_TASK("all_libpng", [](bench::ChildClock& c) { Fresh(c, Everything(), Libpng); });
QV_CHILD_TASK("all_libpng_mapped", [](bench::ChildClock& c) { Fresh(c, Everything(), LibpngMapped); });

void BM_Startup_LoadImages_Fresh(benchmark::State& state) {
    bench::RunChild(state, "startup_images");
}
void BM_Startup_Libpng_Fresh(benchmark::State& state) {
    bench::RunChild(state, "startup_libpng");
}
void BM_Startup_LibpngMapped_Fresh(benchmark::State& state) {
    bench::RunChild(state, "startup_libpng_mapped");
}
void BM_All_LoadImages_Fresh(benchmark::State& state) {
    bench::RunChild(state, "all_images");
}
void BM_All_Libpng_Fresh(benchmark::State& state) {
    bench::RunChild(state, "all_libpng");
}
void BM_All_LibpngMapped_Fresh(benchmark::State& state) {
    bench::RunChild(state, "all_libpng_mapped");
}

BENCHMARK(BM_Startup_LoadImages_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Libpng_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_LibpngMapped_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_All_LoadImages_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_All_Libpng_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_All_LibpngMapped_Warm)->Unit(benchmark::kMillisecond);
// Manual time makes the library report the time handed to it, not its own clock around the loop.
// One iteration keeps it from repeating the run to fill its minimum time.
BENCHMARK(BM_Startup_LoadImages_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Startup_Libpng_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Startup_LibpngMapped_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_All_LoadImages_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_All_Libpng_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_All_LibpngMapped_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

QV_BENCH_MAIN_WITH_CHILDREN
