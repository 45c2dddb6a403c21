// Files and folders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::fs {

enum : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

// 0 nothing, 1 a regular file, 2 a folder (symbolic links are followed).
int FileType(const std::string& path);
// Size in bytes, -1 when the path is not a file.
std::int64_t FileSize(const std::string& path);
// The names in a folder (without "." and ".."), sorted; nothing when it cannot be listed.
std::optional<std::vector<std::string>> ReadDir(const std::string& path);
// Creates a folder (and, with recurse, its missing parents). True when the path is a
// folder afterwards, so an existing folder counts as success.
bool CreateDir(const std::string& path, bool recurse = false);
// Deletes a folder; recursive deletes everything below it, never following a symbolic
// link (a link is removed, not what it points to). False when the folder cannot be listed
// or still exists afterwards.
bool DeleteDir(const std::string& path, bool recursive);
// Deletes a regular file or a link; true when something was deleted.
bool DeleteFile(const std::string& path);
bool CopyFile(const std::string& src, const std::string& dst);
// Copies a folder tree: creates the destination, replaces files of the same name and
// keeps other files already there. Links are not followed.
bool CopyDir(const std::string& src, const std::string& dst);
bool RenameFile(const std::string& from, const std::string& to);
// Flushes a file's or folder's contents to the disk.
bool SyncPath(const std::string& path);
// The absolute, normalised form of a path (it need not exist).
std::string RealPath(const std::string& path);
// Finds the spelling on disk of a path whatever the letter case of each of its names;
// when no such file exists gives the path unchanged.
std::string ResolveCase(const std::string& path);
// The user's documents folder without a closing "/": the XDG documents folder from
// $HOME/.config/user-dirs.dirs, else $HOME/Documents; "" when there is no home.
std::string DocumentsFolder();
// The folder that holds the running program.
std::string ExecutableFolder();
std::string CurrentDir();
bool ChangeDir(const std::string& path);
// Whether the path is a symbolic link.
bool IsLink(const std::string& path);
// Whether a name that came from a file or a script can be joined to a folder as it stands:
// not empty, and no "/", "\\", ".." or NUL in it, so that it names a file of that folder
// and nothing outside it.
bool PlainFileName(const std::string& name);
// A second name for a regular file (a hard link): `to` must not exist. Fails on a link, a
// folder, or a file system that has no such names.
bool LinkFile(const std::string& from, const std::string& to);
// Whether both paths are regular files (not links) with the same bytes.
bool SameRegularFiles(const std::string& a, const std::string& b);

} // namespace plat::fs
