// The message log on the bottom panel: its offset eases toward where the player scrolled
// it, so new lines push the older ones up and a scroll-back glides; then the lines in view.
#include "platform/gfx.h"
#include "render/hud.h"
#include "shell/startup_assets.h"
#include "ui/message_log.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

// More than three lines behind: the log catches up twice as fast.
constexpr int FAST_GAP = 42;
// Lines in view while the log moves; at rest on the newest line one more shows below.
constexpr int LINES_SLIDING = 7;
constexpr int NEWEST_LINE_Y = 569;

} // namespace

void HUD_Message_Log() {
    gfx::SetImageFont(GameFont);
    int s = Message_Scroller;
    const int h = MSG_WINDOW_HANDLE;
    const int step = s - h > FAST_GAP ? 4 : 2;
    // Two tests in turn: one pixel above an odd target comes back at once to one pixel
    // above it, and rests there.
    if (s > h) s -= step;
    if (s < h) s += step;
    Message_Scroller = s;

    const int q = s / MESSAGE_LINE_STEP;
    int i = 0;
    for (const auto& line : Message_List) {
        if (!line) continue;
        if (line->style >= MSG_WARN && line->style <= MSG_STORY) {
            const auto& c = MESSAGE_STYLE_COLOR[line->style];
            gfx::SetColor(c.r, c.g, c.b);
        }
        if (q < i && i < q + LINES_SLIDING + 1)
            gfx::DrawText(line->TextLine, 25.0f, static_cast<float>(NEWEST_LINE_Y - MESSAGE_LINE_STEP * i + s));
        else if (s == 0 && i == 0)
            gfx::DrawText(line->TextLine, 25.0f, static_cast<float>(NEWEST_LINE_Y));
        ++i;
    }
}

} // namespace qv
