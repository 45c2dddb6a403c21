// An X server of a test's own: Xvfb on a display number it picks itself (so parallel runs
// cannot collide), with no window manager.
#pragma once

#include <string>
#include <sys/types.h>

namespace qvtest {

// Whether an executable of this name lies on PATH.
bool OnPath(const std::string& program);

struct XvfbServer {
    pid_t pid = -1;
    std::string display; // ":N"
};

// Starts Xvfb with one screen of the given size ("640x480x24"); pid -1 when it did not
// start. With end_with_last_client it ends by itself when its last client goes, so a
// crashed case leaves no server behind.
XvfbServer StartXvfb(const std::string& screen, bool end_with_last_client);
// Ends the server with the signal and waits for it.
void StopXvfb(XvfbServer& server, int signal);

} // namespace qvtest
