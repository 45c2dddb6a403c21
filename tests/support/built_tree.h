// A person's tree as the build compiled it from content/dialogue, and its responses looked up
// by their opening words, as the tests of the shipped trees walk them step by step.
#pragma once

#include "dialogue/tree/branch.h"
#include "dialogue/tree/step.h"
#include "platform/stream.h"

#include <optional>
#include <string>
#include <vector>

namespace qvtest {

// The compiled tree of creature kind `kind`; nothing when the build made none or it does not
// read.
inline std::optional<std::vector<qv::TBranch>> Built_Tree(int kind) {
    const auto bytes = plat::LoadBytes(QV_BINARY_DIR "/content/dialogue/" + std::to_string(kind) + ".tre");
    if (!bytes) return std::nullopt;
    return qv::Read_Tree(*bytes);
}

// The first response of the step whose text starts with `words`, or null.
inline const qv::TResponse* Response_Starting(const qv::TStep& step, const std::string& words) {
    for (const qv::TResponse& r : step.Responses)
        if (r.Text.rfind(words, 0) == 0) return &r;
    return nullptr;
}

} // namespace qvtest
