// What the benchmarks of the game in a window share: an X server of their own (Xvfb), the
// game program started beside them, and the input a player would give, sent by xdotool.
// The display number is QV_BENCH_DISPLAY's (default 97), so that runs on one machine can
// keep apart.
#pragma once

#include "bench/bench_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bench {

inline std::string DisplayName() {
    const char* n = std::getenv("QV_BENCH_DISPLAY");
    return std::string(":") + (n && *n ? n : "97");
}

// Starts a program found on PATH (or by its path) with `env`, its output written to `log`
// (thrown away by default). Returns its process id, or 0 when it could not start.
inline pid_t StartProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                          const std::string& log = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

// True while the process runs (it is reaped once it has ended).
inline bool Running(pid_t pid) {
    if (pid <= 0) return false;
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

// Ends a process this program started: asked first, killed when it does not go.
inline void Stop(pid_t pid, double grace_s = 5) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(grace_s);
    while (Running(pid)) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The program's path: as given when it holds a slash, else the first on PATH.
inline std::string OnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const std::string candidate = dirs.substr(at, end - at) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return name;
}

// Runs a program to its end; true when it ends with status 0. Its standard output lands in
// `out` when given.
inline bool RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       std::string* out = nullptr) {
    const ProcessResult r = Spawn(OnPath(args[0]), args, env, 1);
    if (out) *out = r.out;
    return r.ok;
}

// Kilobytes of the peak resident memory of a running process (VmHWM), 0 when unknown.
inline long PeakKbOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Seconds of processor time a running process has used, all its threads together.
inline double CpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in brackets may hold blanks: the fields are counted after it.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> f; ++i) {
        if (i == 14) utime = std::atof(f.c_str());
        if (i == 15) {
            stime = std::atof(f.c_str());
            break;
        }
    }
    return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// An X server of its own for the time of one run, on DisplayName().
class Xvfb {
public:
    Xvfb() {
        const std::string name = DisplayName();
        const std::string socket = "/tmp/.X11-unix/X" + name.substr(1);
        struct stat st {};
        if (::stat(socket.c_str(), &st) == 0) {
            error_ = "display " + name + " is in use: choose another with QV_BENCH_DISPLAY";
            return;
        }
        pid_ = StartProcess({"Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, Env({}));
        if (pid_ == 0) {
            error_ = "Xvfb could not be started (is it installed?)";
            return;
        }
        // Ready once a client can talk to it.
        for (int i = 0; i < 200; ++i) {
            if (!Running(pid_)) break;
            if (::stat(socket.c_str(), &st) == 0 && RunProcess({"xdotool", "getmouselocation"}, Env({}))) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        error_ = "Xvfb on " + name + " did not answer (and xdotool must be installed)";
    }
    ~Xvfb() { Stop(pid_); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // The environment of a program on this server: PATH, and what is given.
    static std::vector<std::string> Env(std::vector<std::string> more) {
        const char* path = std::getenv("PATH");
        more.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
        more.push_back("DISPLAY=" + DisplayName());
        return more;
    }

    // xdotool with these arguments; true when it succeeded.
    static bool Xdo(const std::vector<std::string>& args, std::string* out = nullptr) {
        std::vector<std::string> all{"xdotool"};
        all.insert(all.end(), args.begin(), args.end());
        return RunProcess(all, Env({}), out);
    }

    // The id of a shown window whose title is exactly `title`, waiting up to `seconds`;
    // empty when none came.
    static std::string WaitForWindow(const std::string& title, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            std::string out;
            if (Xdo({"search", "--onlyvisible", "--name", "^" + title + "$"}, &out) && !out.empty())
                return out.substr(0, out.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < until);
        return {};
    }

private:
    pid_t pid_ = 0;
    std::string error_;
};

} // namespace bench
