#include "ui/colour_markup.h"

#include "platform/gfx.h"

namespace qv {

namespace {

// Runs the layout over a text, word by word, as the box draws it every frame.
class Layout {
public:
    Layout(const MarkupArea& area, const TextMeasure& width) : area_(area), width_(width) {}

    std::vector<MarkupWord> Run(const std::string& text) {
        for (const char c : text) {
            switch (c) {
            case '^':
                color_ = MARKUP_GOLD;
                break;
            case '&':
                color_ = MARKUP_GREEN;
                break;
            case '*':
                color_ = MARKUP_PALE_BLUE;
                break;
            case '|':
                // The unfinished word goes along to begin the new line, in the colour now in
                // force, which the break leaves as it is.
                ++line_;
                Draw(area_.left);
                line_text_ = word_;
                word_.clear();
                break;
            default:
                word_ += c;
                if (c == ' ') {
                    Place();
                    color_ = MARKUP_WHITE;
                }
                break;
            }
        }
        Place();
        return std::move(words_);
    }

private:
    // The word ends: after what stands on its line when both fit, else alone at the start
    // of the next line, however wide it is.
    void Place() {
        if (width_(line_text_ + word_) <= area_.width_limit) {
            Draw(area_.left + width_(line_text_));
            line_text_ += word_;
        } else {
            ++line_;
            Draw(area_.left);
            line_text_ = word_;
        }
        word_.clear();
    }

    void Draw(int x) {
        if (word_.empty()) return;
        words_.push_back({word_, line_, x, area_.top + area_.line_step * line_, color_});
    }

    const MarkupArea& area_;
    const TextMeasure& width_;
    std::string line_text_;
    std::string word_;
    int line_ = 0;
    MarkupColor color_ = MARKUP_WHITE;
    std::vector<MarkupWord> words_;
};

} // namespace

std::vector<MarkupWord> Layout_Markup(const std::string& text, const MarkupArea& area, const TextMeasure& width) {
    return Layout(area, width).Run(text);
}

void Draw_Markup(const std::string& text, const MarkupArea& area) {
    namespace gfx = plat::gfx;
    for (const MarkupWord& w : Layout_Markup(text, area, [](const std::string& s) { return gfx::TextWidth(s); })) {
        gfx::SetColor(w.color.r, w.color.g, w.color.b);
        gfx::DrawText(w.text, static_cast<float>(w.x), static_cast<float>(w.y));
    }
}

} // namespace qv
