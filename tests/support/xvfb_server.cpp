/*
 * Runs Xvfb as a child process and learns its display number through a pipe the child inherits.
 * The pid and display are filled in only once that number has arrived, so a failed start hands
 * back pid -1, which StopXvfb ignores.
 */
#include "tests/support/xvfb_server.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qvtest {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        // For the last folder find returns npos, which min cuts to the string's length; start then
        // passes the end and the loop stops.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string file = dirs.substr(start, end - start) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

XvfbServer StartXvfb(const std::string& screen, bool end_with_last_client) {
    XvfbServer server;
    int fds[2];
    if (pipe(fds) != 0) return server;
    const std::string fd = std::to_string(fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<const char*> argv = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp"};
    if (end_with_last_client) argv.push_back("-terminate");
    for (const char* a : {"-screen", "0", screen.c_str()}) argv.push_back(a);
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go, or a server that dies early would give no end of file and
    // the loop below would wait out its ten seconds.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return server;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    // Without a number the child is killed and reaped, so that no stray server or zombie remains.
    if (number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return server;
    }
    server.pid = pid;
    server.display = ":" + number;
    return server;
}

void StopXvfb(XvfbServer& server, int signal) {
    // A pid of 0 or -1 would make kill signal a whole group of processes. Resetting the pid below
    // makes a second stop do nothing.
    if (server.pid <= 0) return;
    kill(server.pid, signal);
    waitpid(server.pid, nullptr, 0);
    server.pid = -1;
}

} // namespace qvtest
