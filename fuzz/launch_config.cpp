// Feeds arbitrary bytes, as the launch configuration file, to its reader: any file reads as
// its four numbers without a crash or a hang, and the numbers it reads are written and read
// back the same (the renderer always as OpenGL, the only one there is).
#include "resources/quarneth_launcher.h"

#include "fuzz/scratch_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool Written_Back(const qv::LaunchConfig& read, const qv::LaunchConfig& back) {
    return back.Renderer == qv::RENDERER_OPENGL && back.BitDepth == read.BitDepth && back.Screen == read.Screen &&
           back.RefreshHz == read.RefreshHz;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qvfuzz::ScratchFolder scratch("config");
    const std::string file = (scratch.path / qv::LAUNCH_CONFIG_FILE).string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    qv::LaunchConfig config;
    if (!qv::Read_Launch_Config(file, config)) return 0;
    const std::string again = (scratch.path / "again.cfg").string();
    if (!qv::Write_Launch_Config(again, config)) std::abort();
    qv::LaunchConfig back;
    back.BitDepth = back.Screen = back.RefreshHz = back.Renderer = -7;
    if (!qv::Read_Launch_Config(again, back) || !Written_Back(config, back)) std::abort();
    return 0;
}
