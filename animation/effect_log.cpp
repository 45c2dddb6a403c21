/*
 * One function-local vector holds the log, and a flag decides whether Record_Effect appends to it.
 */
#include "animation/effect_log.h"

namespace qv {

namespace {

bool recording = false;

std::vector<TEffect_Call>& Calls() {
    static std::vector<TEffect_Call> calls;
    return calls;
}

} // namespace

void Start_Effect_Log() {
    Calls().clear();
    recording = true;
}

void Stop_Effect_Log() {
    recording = false;
    Calls().clear();
}

void Clear_Effect_Log() {
    Calls().clear();
}

// This refers to the live vector, so later records and clears show through it and can invalidate
// iterators or element references a caller holds.
const std::vector<TEffect_Call>& Effect_Log() {
    return Calls();
}

void Record_Effect(const std::string& name, int tile, int variant, bool reached) {
    if (recording) Calls().push_back(TEffect_Call{name, tile, variant, reached});
}

} // namespace qv
