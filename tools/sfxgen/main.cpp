// qv_sfxgen MANIFEST OUTDIR: writes every sound effect and music track the manifest lists
// into OUTDIR (the game folder), as 16-bit WAV or Ogg Vorbis. Nothing is written when the
// manifest has an error; every error is reported as MANIFEST:LINE: reason.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "tools/common/hash.h"
#include "tools/common/records.h"
#include "tools/sfxgen/encode.h"
#include "tools/sfxgen/render.h"

namespace fs = std::filesystem;
using namespace qv::sfxgen;

namespace {

bool SameBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> old(bytes.size());
    in.read(old.data(), static_cast<std::streamsize>(old.size()));
    return in && std::equal(old.begin(), old.end(), bytes.begin(),
                            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Writes beside the target and renames, so a failed run never leaves half a file that
// the game would load. An unchanged file is left alone.
std::string WriteOut(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    if (SameBytes(path, bytes)) return "";
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make folder " + path.parent_path().string() + ": " + ec.message();
    fs::path tmp = path;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return "cannot write " + path.string();
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return "cannot write " + path.string();
    }
    return "";
}

std::string MakeFileOrThrow(const Entry& e, const fs::path& outdir) {
    Audio audio;
    std::string err = RenderEntry(e, audio);
    if (!err.empty()) return err;
    std::vector<std::uint8_t> bytes;
    if (e.ogg) {
        err = EncodeOgg(audio, e.options.rate, e.options.quality, static_cast<std::uint32_t>(qv::tools::Fnv1a(e.path)),
                        bytes);
        if (!err.empty()) return err;
    } else {
        bytes = EncodeWav(audio, e.options.rate);
    }
    return WriteOut(outdir / e.path, bytes);
}

std::string MakeFile(const Entry& e, const fs::path& outdir) {
    try {
        return MakeFileOrThrow(e, outdir);
    } catch (const std::exception& ex) { // a fault of the tool itself, or no memory
        return std::string("cannot render: ") + ex.what();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv_sfxgen MANIFEST OUTDIR\n";
        return 2;
    }
    std::string label = argv[1], text;
    if (!qv::tools::ReadTextFile(label, text)) {
        std::cerr << label << ": cannot read\n";
        return 1;
    }
    Manifest m = ParseManifest(text, label);
    for (const std::string& e : m.errors) std::cerr << e << "\n";
    if (!m.errors.empty()) return 1;
    if (m.entries.empty()) {
        std::cerr << label << ": lists no sound\n";
        return 1;
    }

    fs::path outdir = argv[2];
    std::vector<std::string> results(m.entries.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < m.entries.size();) results[i] = MakeFile(m.entries[i], outdir);
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();

    int failed = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].empty()) continue;
        std::cerr << label << ":" << m.entries[i].line << ": " << m.entries[i].path << ": " << results[i] << "\n";
        ++failed;
    }
    return failed ? 1 : 0;
}
