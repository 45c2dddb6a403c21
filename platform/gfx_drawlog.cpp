// The draw log: while on, every draw call is kept with the drawing state in force, so a
// test can check what a frame drew without reading pixels.
#include "platform/gfx_internal.h"

namespace plat::gfx {

namespace {
bool g_logging = false;
std::vector<DrawCall> g_log;
} // namespace

void detail::Log(DrawKind kind, const std::string& name, int frame, float x, float y, float x2, float y2) {
    if (!g_logging) return;
    const State& s = g_state;
    DrawCall c;
    c.kind = kind;
    c.name = name;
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
    g_log.push_back(std::move(c));
}

void StartDrawLog() {
    g_logging = true;
}
void StopDrawLog() {
    g_logging = false;
}
void ClearDrawLog() {
    g_log.clear();
}
const std::vector<DrawCall>& DrawLog() {
    return g_log;
}

} // namespace plat::gfx
