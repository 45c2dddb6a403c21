// The draw calls of each presented frame of a modal screen, kept frame by frame while the
// schedule runs, so a test can say what page, caption and label a frame showed.
#pragma once

#include "platform/gfx.h"
#include "tests/support/scheduled_input.h"

#include <string>
#include <vector>

namespace qvtest {

class WindowLog {
public:
    explicit WindowLog(ScheduledInput& in) {
        plat::gfx::StartDrawLog();
        plat::gfx::ClearDrawLog();
        in.OnFrame([this](int) {
            frames_.push_back(plat::gfx::DrawLog());
            plat::gfx::ClearDrawLog();
        });
    }
    ~WindowLog() { plat::gfx::StopDrawLog(); }
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    int Count() const { return static_cast<int>(frames_.size()); }
    const std::vector<plat::gfx::DrawCall>& Frame(int i) const { return frames_[static_cast<std::size_t>(i)]; }
    // The texts a frame drew, in order, with their positions.
    struct Text {
        std::string text;
        float x, y, alpha;
        bool operator==(const Text&) const = default;
    };
    std::vector<Text> Texts(int i) const {
        std::vector<Text> out;
        for (const auto& c : Frame(i))
            if (c.kind == plat::gfx::DrawKind::Text) out.push_back({std::string(c.name), c.x, c.y, c.alpha});
        return out;
    }
    // Whether a frame drew that text anywhere.
    bool Drew(int i, const std::string& text) const {
        for (const auto& t : Texts(i))
            if (t.text == text) return true;
        return false;
    }
    // The draws of a picture whose name ends so, as (x, y, frame).
    std::vector<plat::gfx::DrawCall> Images(int i, const std::string& name) const {
        std::vector<plat::gfx::DrawCall> out;
        for (const auto& c : Frame(i))
            if (c.kind == plat::gfx::DrawKind::Image && c.name.ends_with(name)) out.push_back(c);
        return out;
    }

private:
    std::vector<std::vector<plat::gfx::DrawCall>> frames_;
};

} // namespace qvtest
