// A watch over every frame the game presents: where the ink of two texts shows on the same
// pixels, it keeps a fault naming the screen the test says is up and both texts. Each
// screen's first frame, and each frame with a new fault, can be kept as a picture for a
// person to look at: with QV_TEXT_SHOTS set to a folder, every frame is rasterised, and
// each screen's last frame, the first of its frames that showed the most texts, and every
// frame with a new fault are written there.
#pragma once

#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "tests/support/scheduled_input.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qvtest {

class TextInkWatch {
public:
    explicit TextInkWatch(ScheduledInput& in) {
        if (const char* dir = std::getenv("QV_TEXT_SHOTS"); dir && *dir) {
            shots_ = dir;
            std::filesystem::create_directories(shots_);
            plat::gfx::SetRasterEnabled(true);
        }
        plat::gfx::StartTextInk();
        in.Watch([this](int frame) { Look(frame); });
    }
    ~TextInkWatch() {
        Keep();
        plat::gfx::StopTextInk();
    }
    TextInkWatch(const TextInkWatch&) = delete;
    TextInkWatch& operator=(const TextInkWatch&) = delete;

    // The screen the frames from now on show.
    void Screen(const std::string& name) {
        Keep();
        screen_ = name;
    }
    const std::vector<std::string>& Faults() const { return faults_; }
    // The screens seen, each with the most texts one of its frames showed.
    const std::map<std::string, std::size_t>& Seen() const { return seen_; }

private:
    void Look(int frame) {
        const plat::gfx::FrameInk& ink = plat::gfx::LastFrameInk();
        const bool fuller = seen_.count(screen_) == 0 || ink.texts.size() > seen_[screen_];
        seen_[screen_] = std::max(seen_[screen_], ink.texts.size());
        bool fresh = false;
        for (const plat::gfx::InkClash& c : ink.clashes) {
            const plat::gfx::InkedText& a = ink.texts[c.first];
            const plat::gfx::InkedText& b = ink.texts[c.second];
            if (!known_.insert(screen_ + '\n' + a.text + '\n' + b.text).second) continue;
            std::ostringstream out;
            out << screen_ << ": \"" << b.text << "\" (at " << b.x << ", " << b.y << ") is drawn over \"" << a.text
                << "\" (at " << a.x << ", " << a.y << "), " << c.pixels << " pixels from (" << c.x << ", " << c.y
                << "), frame " << frame;
            faults_.push_back(out.str());
            fresh = true;
        }
        if (shots_.empty()) return;
        last_ = plat::gfx::GrabPixmap(0, 0, plat::gfx::GraphicsWidth(), plat::gfx::GraphicsHeight());
        if (fuller) Write(screen_ + " fullest");
        if (fresh) Write(screen_ + " fault " + std::to_string(frame));
    }
    // A screen's last frame is kept when the next screen comes.
    void Keep() {
        if (!shots_.empty() && last_) Write(screen_);
        last_.reset();
    }
    void Write(std::string name) const {
        if (!last_) return;
        for (char& ch : name)
            if (ch == '/' || ch == ' ' || ch == '"' || ch == ',' || ch == '\'') ch = '_';
        plat::SavePixmapPNG(*last_, (std::filesystem::path(shots_) / (name + ".png")).string(), 3);
    }

    std::string screen_ = "start";
    std::string shots_;
    plat::PixmapPtr last_;
    std::vector<std::string> faults_;
    std::set<std::string> known_;
    std::map<std::string, std::size_t> seen_;
};

} // namespace qvtest
