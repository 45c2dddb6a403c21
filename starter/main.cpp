// quarneth-start: the starter of an installed game. It changes into the "Resources" folder
// beside itself and runs "sh script" there, waits for it and exits. The program is started
// by its own path and sh by its argument list, never through a shell command line, so no
// character of the folder's path means anything to a shell.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The folder that holds the running program, from the kernel's link to it.
std::string Own_Folder() {
    std::vector<char> buf(PATH_MAX + 1);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        if (static_cast<std::size_t>(n) < buf.size()) {
            const std::string path(buf.data(), static_cast<std::size_t>(n));
            const std::size_t slash = path.rfind('/');
            return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
        }
        buf.resize(buf.size() * 2);
    }
}

} // namespace

int main() {
    const std::string folder = Own_Folder();
    const std::string resources = (folder.empty() ? std::string(".") : folder) + "/Resources";
    if (chdir(resources.c_str()) != 0) {
        std::fprintf(stderr, "quarneth-start: %s: %s\n", resources.c_str(), std::strerror(errno));
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        execlp("sh", "sh", "script", static_cast<char*>(nullptr));
        std::fprintf(stderr, "quarneth-start: sh: %s\n", std::strerror(errno));
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // Whatever the script's status, the starter's work is done.
    return 0;
}
