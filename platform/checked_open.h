// The one checked open of the layer, shared by the stream readers and the file copy.
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <string>

namespace plat::detail {

// A descriptor open for reading on a regular file of at most max_bytes, with its size; -1
// with why set otherwise. Nothing that is not a regular file is opened at all.
int OpenCheckedFd(const std::string& path, std::int64_t max_bytes, FileCheck& why, std::int64_t& size);

// Writes every byte to the descriptor, going on after an interrupted write.
bool WriteWhole(int fd, const void* data, std::size_t n);

// Tells the observer, if any, that the path is about to be opened for reading.
void ObserveOpen(const std::string& path);

} // namespace plat::detail
