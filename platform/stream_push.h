// Handing a written file's buffered bytes to the system without waiting for the disk,
// for files that need not outlast the run.
#pragma once

#include "platform/stream.h"

namespace plat {

// For a file opened by OpenFile: its buffered bytes written to the system, true when every
// one was taken; its data is not flushed to the disk. Any other stream is flushed as Flush
// does.
bool PushToSystem(Stream& stream);

} // namespace plat
