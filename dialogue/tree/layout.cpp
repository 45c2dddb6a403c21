/*
 * Breaks a step's texts into screen lines and derives the response boxes from the line counts.
 * Layout_Step feeds the texts in turn to one Wrap, whose running line number gives S, Counts and
 * E. B1 and Box_Edges then turn S and Counts into pixels.
 */
#include "dialogue/tree/layout.h"

#include <algorithm>

namespace qv {

namespace {

constexpr float SLIDE = 0.9f;

class Wrap {
public:
    Wrap(TStepLayout& out, const TextWidth& width) : out_(out), width_(width) { Grow(); }

    void Text(const std::string& text) {
        std::string word;
        for (char c : text) {
            if (c == '\n') {
                Place(word);
                word.clear();
                ++L_;
                Grow();
            } else {
                word += c;
                if (c == ' ') {
                    Place(word);
                    word.clear();
                }
            }
        }
        Place(word);
        L_ += 2;
        Grow();
    }

    int L() const { return L_; }

private:
    void Grow() {
        if (out_.Lines.size() <= static_cast<std::size_t>(L_)) out_.Lines.resize(static_cast<std::size_t>(L_) + 1);
    }

    // An empty word still takes part: it fits on any line that fits, as the rule reads.
    void Place(const std::string& word) {
        std::string& line = out_.Lines[static_cast<std::size_t>(L_)];
        if (width_(line + word) <= LINE_WIDTH) {
            line += word;
        } else {
            // A word is never split: it moves whole to the next line. Grow may reallocate Lines,
            // so the reference above is not used after it.
            ++L_;
            Grow();
            out_.Lines[static_cast<std::size_t>(L_)] = word;
        }
    }

    TStepLayout& out_;
    const TextWidth& width_;
    int L_ = 1;
};

} // namespace

const std::string& TStepLayout::Line(int i) const {
    static const std::string none;
    if (i < 0 || static_cast<std::size_t>(i) >= Lines.size()) return none;
    return Lines[static_cast<std::size_t>(i)];
}

int TStepLayout::B1() const {
    // Up to S = 16 the area starts at 300; S = 17 gives 68 + 15 x 16 = 308.
    return std::max(68 + LINE_SPACING * (S - 1), 300);
}

std::vector<int> TStepLayout::Box_Edges() const {
    std::vector<int> edges{B1()};
    for (int c : Counts) edges.push_back(edges.back() + LINE_SPACING * c);
    return edges;
}

TStepLayout Layout_Step(const std::vector<std::string>& texts, const TextWidth& width) {
    TStepLayout out;
    Wrap wrap(out, width);
    int used = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        wrap.Text(texts[i]);
        if (i == 0) {
            out.S = wrap.L();
        } else {
            // A one-line statement leaves S at 3; responses of one and two lines then reach 5 and
            // 8, for counts of 2 and 3.
            const int count = wrap.L() - out.S - used;
            out.Counts.push_back(count);
            used += count;
        }
    }
    out.E = wrap.L();
    return out;
}

int Next_Slide(int offset) {
    if (offset <= 0) return offset;
    // The single-precision 0.9 lies just under 0.9, so 70 gives 62 and not 63. Truncation brings a
    // positive offset down to 0 in the end.
    return static_cast<int>(static_cast<double>(offset) * static_cast<double>(SLIDE));
}

} // namespace qv
