// The drawing routines that the manifest's style column names. A style fills the cells of
// one picture; the driver lays the cells out left to right, then top to bottom.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/manifest.h"
#include "tools/common/hash.h"

namespace qv::art {

struct Job {
    const Entry& entry;
    std::string dir; // the manifest's folder, where recipes live
    std::vector<Canvas> cells;

    Job(const Entry& e, std::string d);
    Canvas& Cell(int i) { return cells[static_cast<std::size_t>(i)]; }
    int Count() const { return static_cast<int>(cells.size()); }
    // A generator for cell i, fixed by the file name, the seed key and the cell.
    tools::Rng CellRng(int i) const;
    std::uint32_t Seed(int i) const;
};

using StyleFn = void (*)(Job&);

struct Style {
    std::string name;
    std::vector<std::string> keys;
    StyleFn fn;
};

const std::vector<Style>& AllStyles();
std::vector<StyleKeys> StyleKeyList();

// Cells per row: the cols key, else a divisor of the count from 8 to 20, else up to 16.
int ChooseCols(const Entry& e);

// Each drawing file adds its styles here.
void AddFloorStyles(std::vector<Style>& out);
void AddDecalStyles(std::vector<Style>& out);
void AddObjectStyles(std::vector<Style>& out);
void AddWallDecalStyles(std::vector<Style>& out);
void AddTreeStyles(std::vector<Style>& out);
void AddFireStyles(std::vector<Style>& out);
void AddFigureStyles(std::vector<Style>& out);
void AddIconStyles(std::vector<Style>& out);
void AddPanelStyles(std::vector<Style>& out);
void AddWidgetStyles(std::vector<Style>& out);
void AddCursorStyles(std::vector<Style>& out);
void AddParticleStyles(std::vector<Style>& out);
void AddCreatureStyles(std::vector<Style>& out);
void AddLockGameStyles(std::vector<Style>& out);
void AddWorldWindowStyles(std::vector<Style>& out);
void AddLaunchMenuStyles(std::vector<Style>& out);
void AddDialogStyles(std::vector<Style>& out);
void AddReadingStyles(std::vector<Style>& out);
void AddRegionMapStyles(std::vector<Style>& out);
void AddSaveLoadStyles(std::vector<Style>& out);
void AddGameWindowStyles(std::vector<Style>& out);
void AddHudPictureStyles(std::vector<Style>& out);
void AddProjectileStyles(std::vector<Style>& out);
void AddCharEditorStyles(std::vector<Style>& out);
void AddTitleScreenStyles(std::vector<Style>& out);
void AddOptionsArtStyles(std::vector<Style>& out);
void AddRestAndDeathStyles(std::vector<Style>& out);
void AddConversationStyles(std::vector<Style>& out);
void AddMagicWindowStyles(std::vector<Style>& out);
void AddEndingStyles(std::vector<Style>& out);

} // namespace qv::art
