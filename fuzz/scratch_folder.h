// A scratch folder for the targets that hand their input to a reader as files: made once
// for the whole run and removed at its end. It lies in memory (/dev/shm) where there is
// one, since the writers flush to the disk and a disk makes every input wait for it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qvfuzz {

struct ScratchFolder {
    std::filesystem::path path;

    explicit ScratchFolder(const char* tag) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string templ = (base / (std::string("qv-fuzz-") + tag + "-XXXXXX")).string();
        if (!mkdtemp(templ.data())) std::abort();
        path = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void Empty() const {
        for (const auto& e : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(e.path());
    }
};

} // namespace qvfuzz
