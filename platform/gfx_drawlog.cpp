// The draw log: while on, every draw call is kept with the drawing state in force, so a
// test can check what a frame drew without reading pixels.
#include "platform/gfx_internal.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace plat::gfx {

bool detail::g_draw_logging = false;

namespace {

std::vector<DrawCall> g_log;

// Looked up by a view of the name, so finding a name seen before makes no string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// One copy of every name the log has recorded. Never emptied: a call copied out of the
// log keeps a valid name after the log is cleared.
std::string_view Kept(std::string_view name) {
    if (name.empty()) return {};
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    static std::string_view last;
    if (name == last) return last;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    last = *it;
    return last;
}

} // namespace

void detail::RecordDrawCall(DrawKind kind, std::string_view name, int frame, float x, float y, float x2, float y2) {
    const State& s = g_state;
    DrawCall& c = g_log.emplace_back();
    c.kind = kind;
    c.name = Kept(name);
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.x2 = x2;
    c.y2 = y2;
    c.r = s.r;
    c.g = s.g;
    c.b = s.b;
    c.alpha = s.alpha;
    c.blend = s.blend;
    c.scale_x = s.scale_x;
    c.scale_y = s.scale_y;
    c.rotation = s.rotation;
    c.origin_x = s.origin_x;
    c.origin_y = s.origin_y;
    c.vp_x = s.vp_x;
    c.vp_y = s.vp_y;
    c.vp_w = s.vp_w;
    c.vp_h = s.vp_h;
}

void StartDrawLog() {
    detail::g_draw_logging = true;
}
void StopDrawLog() {
    detail::g_draw_logging = false;
}
void ClearDrawLog() {
    g_log.clear();
}
const std::vector<DrawCall>& DrawLog() {
    return g_log;
}

} // namespace plat::gfx
