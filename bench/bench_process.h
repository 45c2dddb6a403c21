// Benchmarks that run in a fresh process. A warm loop reuses the pages, caches and heap of
// the runs before it and so hides the cost of new memory that a real start-up pays; these
// helpers run one measured pass in a new process instead and hand the time back.
//
// A program that uses them declares its child tasks with QV_CHILD_TASK and ends with
// QV_BENCH_MAIN_WITH_CHILDREN in place of benchmark_main's main. RunChild(state, "name")
// then spawns this same program with --qv-child=name; the child runs the task once (what
// the task times between Start and Stop) and prints the seconds, or why it failed.
#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

// A new buffer of n bytes whose contents are left as they are. With `map_pages` its pages
// are mapped at once (madvise MADV_POPULATE_WRITE) rather than by a fault each as they are
// first written: a baseline that treats new memory as the code under test does.
inline std::unique_ptr<std::uint8_t[]> NewBuffer(std::size_t n, bool map_pages) {
    auto b = std::make_unique_for_overwrite<std::uint8_t[]>(n);
#ifdef MADV_POPULATE_WRITE
    if (map_pages && n >= 8192) {
        const auto begin = (reinterpret_cast<std::uintptr_t>(b.get()) + 4095) & ~std::uintptr_t{4095};
        const auto end = (reinterpret_cast<std::uintptr_t>(b.get()) + n) & ~std::uintptr_t{4095};
        if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)map_pages;
#endif
    return b;
}

// What a child task times: only the part between Start and Stop counts.
class ChildClock {
public:
    void Start() { t0_ = Clock::now(); }
    void Stop() { t1_ = Clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(t1_ - t0_).count(); }

private:
    Clock::time_point t0_{}, t1_{};
};

// A task throws std::runtime_error to fail.
using ChildTask = std::function<void(ChildClock&)>;

inline std::map<std::string, ChildTask>& ChildTasks() {
    static std::map<std::string, ChildTask> tasks;
    return tasks;
}

struct TaskAdder {
    TaskAdder(const char* name, ChildTask task) { ChildTasks()[name] = std::move(task); }
};

#define QV_CHILD_TASK_CAT2(a, b) a##b
#define QV_CHILD_TASK_CAT(a, b) QV_CHILD_TASK_CAT2(a, b)
#define QV_CHILD_TASK(name, fn) static const ::bench::TaskAdder QV_CHILD_TASK_CAT(qv_child_task_, __LINE__)(name, fn)

struct ProcessResult {
    bool ok = false;
    std::string error;
    std::string out; // what the process wrote to the pipe
    Clock::time_point started{};
};

// The peak resident memory of this process so far, in kB (VmHWM; a new program image
// starts its own count, unlike the rusage of a spawned child).
inline long PeakResidentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

// Spawns `path` with `args` (args[0] included) and `env`, the write end of a pipe as file
// descriptor `pipe_fd` in the child; collects what it writes there until it exits.
inline ProcessResult Spawn(const std::string& path, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, int pipe_fd) {
    ProcessResult r;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        r.error = "pipe failed";
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears the close-on-exec flag of the copy.
    posix_spawn_file_actions_adddup2(&actions, fds[1], pipe_fd);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    r.started = Clock::now();
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        r.error = "cannot start " + path + ": " + std::strerror(rc);
        return r;
    }
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n > 0) {
            r.out.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        r.error = path + " ended with status " + std::to_string(status) + ": " + r.out;
        return r;
    }
    r.ok = true;
    return r;
}

inline std::string SelfPath() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

inline std::vector<std::string> CurrentEnv() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

// One iteration per new process: the child's own time of the task is the iteration's time
// (use ->UseManualTime()). The highest peak memory of the children is reported as a counter.
inline void RunChild(benchmark::State& state, const std::string& task) {
    long peak_kb = 0;
    for (auto _ : state) {
        const ProcessResult r = Spawn(SelfPath(), {SelfPath(), "--qv-child=" + task}, CurrentEnv(), 3);
        if (!r.ok) return state.SkipWithError(r.error.c_str());
        double seconds = 0;
        long kb = 0;
        if (std::sscanf(r.out.c_str(), "ok %lf %ld", &seconds, &kb) != 2)
            return state.SkipWithError(("child " + task + ": " + r.out).c_str());
        state.SetIterationTime(seconds);
        peak_kb = std::max(peak_kb, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
}

// Runs a child task when asked to (writing "ok <seconds> <peak kB>" or "error <why>" to fd 3),
// otherwise the benchmarks. The warm runs keep freed memory in the process (no trimming of
// the heap, no mapping of its own for a large block), so that each iteration finds the
// pages the one before it used: they time the work alone, where the fresh runs time it with
// new pages, as a start-up meets them. A child keeps the allocator as it comes.
inline int Main(int argc, char** argv) {
    const std::string flag = "--qv-child=";
    if (argc == 2 && std::strncmp(argv[1], flag.c_str(), flag.size()) == 0) {
        const std::string name = argv[1] + flag.size();
        std::string reply;
        const auto it = ChildTasks().find(name);
        if (it == ChildTasks().end()) {
            reply = "error no task " + name;
        } else {
            try {
                ChildClock clock;
                it->second(clock);
                char text[64];
                std::snprintf(text, sizeof text, "ok %.9f %ld", clock.Seconds(), PeakResidentKb());
                reply = text;
            } catch (const std::exception& e) {
                reply = std::string("error ") + e.what();
            }
        }
        const ssize_t n = ::write(3, reply.data(), reply.size());
        // Ends at once: freeing what the task made is not part of it.
        ::_exit(n == static_cast<ssize_t>(reply.size()) ? 0 : 1);
    }
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

#define QV_BENCH_MAIN_WITH_CHILDREN                                                                                    \
    int main(int argc, char** argv) {                                                                                  \
        return ::bench::Main(argc, argv);                                                                              \
    }
