// The axiom and class columns under the pointer, and the frames of the chosen origin,
// axiom and class.
#include "chargen/editor_context.h"

#include "creatures/entity.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

// PX bounds are in panel coordinates, while frame_x and fx_x are screen positions; entries refers
// to a static table, so it stays valid.
struct Column {
    int first_x, last_x; // PX range
    int frame_x;         // screen x of the frames
    int fx_x;            // screen x of a pick's burst
    int first_hotspot;
    const std::array<const char*, 6>& entries;
};

// Hotspots run 6 to 10 here and 11 to 15 for classes; Choose turns them back into column and row
// by dividing by 5, so 8 gives column 1, row 3.
const Column AXIOM_COLUMN{122, 205, 201, 246, 6, AXIOMS};
const Column CLASS_COLUMN{223, 305, 301, 345, 11, CLASSES};

void Hover(Editor_Context& ed, const Column& col, const std::string& chosen) {
    if (ed.PX < col.first_x || ed.PX > col.last_x) return;
    const int row = Choice_Row(ed.PY);
    if (row != 0) {
        ed.Hotspot = col.first_hotspot + row - 1;
        // This compares text, not pointers; the entry already chosen gets no hover frame, since
        // Chosen draws its own.
        if (chosen != col.entries[static_cast<std::size_t>(row)]) {
            gfx::DrawImage(ed.Res.Gem_Bar_Image, static_cast<float>(col.frame_x),
                           static_cast<float>(137 + 17 * (row - 1)), 1);
            ed.Pick_FX_Y = ed.Panel_Y + 85 + 17 * (row - 1);
        }
    }
    ed.Pick_FX_X = col.fx_x;
}

// Row 3 puts the frame at y 137 + 34 = 171. An empty value, as Reroll leaves it, draws nothing.
void Chosen(const Editor_Context& ed, int frame_x, const std::array<const char*, 6>& entries,
            const std::string& value) {
    if (value.empty()) return;
    for (std::size_t row = 1; row < entries.size(); ++row)
        if (value == entries[row])
            gfx::DrawImage(ed.Res.Gem_Bar_Image, static_cast<float>(frame_x), static_cast<float>(137 + 17 * (row - 1)),
                           0);
}

} // namespace

// Must run before Editor_Left_Click, which acts on the Hotspot set here.
void Editor_Choice_Columns(Editor_Context& ed) {
    Hover(ed, AXIOM_COLUMN, Player->Axiom);
    Hover(ed, CLASS_COLUMN, Player->Class);
}

void Editor_Chosen_Frames(Editor_Context& ed) {
    gfx::SetColor(255, 255, 255);
    Chosen(ed, 101, ORIGINS, Player->Origin);
    Chosen(ed, 201, AXIOMS, Player->Axiom);
    Chosen(ed, 301, CLASSES, Player->Class);
}

} // namespace qv
