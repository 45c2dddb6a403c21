/*
 * Gives each picture its blank cells and repeatable seeds, and gathers the drawing files' styles
 * into one table. A style's function receives a Job and draws into its cells. The key list is read
 * from that same table, so the two cannot disagree.
 */
#include "tools/artgen/styles.h"

#include <algorithm>

namespace qv::art {

// Keeps only a reference to the entry, which must outlive the job.
Job::Job(const Entry& e, std::string d) : entry(e), dir(std::move(d)) {
    cells.assign(static_cast<std::size_t>(e.count), Canvas(e.cell_w, e.cell_h));
}

std::uint32_t Job::Seed(int i) const {
    // Seed key 2 and cell 5 give 200011; the factor keeps neighbouring keys apart for indices
    // below 100003.
    return static_cast<std::uint32_t>(tools::SeedOf(
        entry.file, static_cast<std::uint64_t>(entry.Int("seed", 0)) * 100003u + static_cast<std::uint64_t>(i)));
}

tools::Rng Job::CellRng(int i) const {
    return tools::Rng(Seed(i));
}

const std::vector<Style>& AllStyles() {
    // Built on the first call, then shared for the rest of the run.
    static const std::vector<Style> styles = [] {
        std::vector<Style> s;
        AddFloorStyles(s);
        AddDecalStyles(s);
        AddObjectStyles(s);
        AddWallDecalStyles(s);
        AddTreeStyles(s);
        AddFireStyles(s);
        AddFigureStyles(s);
        AddIconStyles(s);
        AddPanelStyles(s);
        AddWidgetStyles(s);
        AddCursorStyles(s);
        AddParticleStyles(s);
        AddCreatureStyles(s);
        AddLockGameStyles(s);
        AddWorldWindowStyles(s);
        AddLaunchMenuStyles(s);
        AddDialogStyles(s);
        AddReadingStyles(s);
        AddRegionMapStyles(s);
        AddSaveLoadStyles(s);
        AddGameWindowStyles(s);
        AddHudPictureStyles(s);
        AddProjectileStyles(s);
        AddCharEditorStyles(s);
        AddTitleScreenStyles(s);
        AddOptionsArtStyles(s);
        AddRestAndDeathStyles(s);
        AddConversationStyles(s);
        AddMagicWindowStyles(s);
        AddEndingStyles(s);
        return s;
    }();
    return styles;
}

std::vector<StyleKeys> StyleKeyList() {
    std::vector<StyleKeys> out;
    for (const Style& s : AllStyles()) out.push_back({s.name, s.keys});
    return out;
}

int ChooseCols(const Entry& e) {
    if (e.Has("cols")) return e.Int("cols", 1);
    if (e.count <= 20) return e.count;
    // The largest divisor wins, so 48 cells go 16 to a row; 23 has none and falls to 16, leaving a
    // second row of 7.
    for (int d = 20; d >= 8; --d)
        if (e.count % d == 0) return d;
    return 16;
}

} // namespace qv::art
