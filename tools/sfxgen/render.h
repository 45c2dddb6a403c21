// Turns a manifest entry into its finished samples: every layer rendered from its own
// seed and mixed; a loop closed so it repeats without a seam; a one-shot sound trimmed and
// faded; the whole normalised to the entry's peak.
#pragma once

#include <string>

#include "tools/sfxgen/manifest.h"

namespace qv::sfxgen {

// Empty on success, otherwise the reason (the caller adds the manifest line).
std::string RenderEntry(const Entry& entry, Audio& out);

// Seconds of rendered tail that event layers of a loop fold back onto its start.
constexpr double kLoopFoldSeconds = 4.0;

} // namespace qv::sfxgen
