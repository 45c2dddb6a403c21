#include "ui/message_log.h"

#include "platform/gfx.h"
#include "shell/startup_assets.h"

namespace qv {

std::deque<std::shared_ptr<TTextLine>> Message_List;
int Message_Scroller = 0;
int MSG_WINDOW_HANDLE = 0;

namespace {

// Wraps one text: a pending line, and a pending word that gathers the characters read
// since the last word was placed.
class Wrapper {
public:
    explicit Wrapper(const TextMeasure& width) : width_(width) {}

    std::vector<std::string> Run(const std::string& text) {
        for (const char c : text) {
            word_ += c;
            if (c == ' ') Place(false);
        }
        Place(true);
        lines_.push_back(line_);
        return std::move(lines_);
    }

private:
    bool Fits(const std::string& s) const { return width_(s) <= MESSAGE_LINE_WIDTH; }

    void Place(bool at_end) {
        if (Fits(line_ + word_)) {
            line_ += word_;
            word_.clear();
            return;
        }
        if (!line_.empty()) {
            lines_.push_back(line_);
            line_.clear();
            // The word that did not fit begins the next line; within a text it is
            // measured again, with what follows it, at the next space.
            if (!at_end) return;
        }
        // The line is empty and the word alone is too wide (or it is the text's last,
        // which takes the empty line whatever its width).
        Break_Word();
        line_ = std::move(word_);
        word_.clear();
    }

    // A pending word too wide for a line of its own leaves line after line, each as long
    // as fits: up to a space inside it where there is one (a word carried from a full
    // line together with the next), else cut inside the word itself.
    void Break_Word() {
        while (!Fits(word_)) {
            std::size_t cut = 0, at_space = 0;
            for (std::size_t n = 1; n < word_.size() && Fits(word_.substr(0, n)); ++n) {
                cut = n;
                if (word_[n - 1] == ' ') at_space = n;
            }
            if (at_space > 0) cut = at_space;
            if (cut == 0) cut = 1; // a single character wider than a line still goes alone
            lines_.push_back(word_.substr(0, cut));
            word_.erase(0, cut);
        }
    }

    const TextMeasure& width_;
    std::string line_;
    std::string word_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> Wrap_Message(const std::string& text, const TextMeasure& width) {
    return Wrapper(width).Run(text);
}

int Add_Message(const std::string& text, int style) {
    plat::gfx::SetImageFont(GameFont);
    // Measured in the log's own font: with none loaded there is nothing to measure by, and
    // the layer's built-in font would wrap the line at other places than the log shows it.
    const auto lines = Wrap_Message(text, [](const std::string& s) {
        int w = 0;
        for (unsigned char c : s) w += plat::gfx::GlyphAdvance(GameFont, c);
        return w;
    });
    for (const std::string& l : lines) {
        auto line = std::make_shared<TTextLine>();
        line->TextLine = l;
        line->style = style;
        Message_List.push_front(std::move(line));
        Message_Scroller += MESSAGE_LINE_STEP;
    }
    // Once per message, however many lines it added: a long message lets the log grow.
    if (Message_List.size() > MESSAGE_LINES_KEPT) Message_List.pop_back();
    MSG_WINDOW_HANDLE = 0;
    return 0;
}

void Reset_Message_Log() {
    Message_List.clear();
}

} // namespace qv
