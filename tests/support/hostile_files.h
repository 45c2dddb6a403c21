// What may stand in place of a file the game reads from its folders: links to a device and
// to a file outside, a folder, and a file far larger than any the game writes (sparse, so
// it costs no disk).
#pragma once

#include <string>
#include <vector>

namespace qvtest {

enum class Hostile { LinkToDevZero, LinkToPasswd, Folder, SparseGigabyte };

struct HostileKind {
    Hostile kind;
    const char* what;
};
// Every kind, for a table over them.
const std::vector<HostileKind>& Hostile_Kinds();

// Removes whatever is at the path and puts that in its place.
void Put_Hostile(const std::string& path, Hostile kind);

} // namespace qvtest
