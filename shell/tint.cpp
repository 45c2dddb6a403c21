// The day and night tint of outdoor maps, worked out once at the end of every turn.
#include "shell/system.h"
#include "world/alter_map.h"
#include "world/map_model.h"

#include <array>

namespace qv {

namespace {

enum class DayPart { Day, Dusk, Night, Dawn };

struct DayPartRow {
    int first; // minutes of Cycle, 0 = eight in the morning
    int last;
    DayPart part;
};

constexpr std::array<DayPartRow, 4> DAY_PARTS = {{
    {0, 699, DayPart::Day},      // 08:00 to 19:39
    {700, 799, DayPart::Dusk},   // 19:40 to 21:19
    {800, 1339, DayPart::Night}, // 21:20 to 06:19
    {1340, 1439, DayPart::Dawn}, // 06:20 to 07:59
}};

// The night colour (0, 25, 50), channel by channel: red, green, blue.
constexpr std::array<int, 3> NIGHT = {0, 25, 50};
constexpr int NIGHT_COLOR = 0x001932;

constexpr int NIGHT_LOOP_MINUTE = 751;    // the ambience changes to the night loop
constexpr int SCONCE_MINUTE = 760;        // the sconces that ask for it are lit
constexpr int MORNING_LOOP_MINUTE = 1391; // the ambience changes back to the map's own loop

constexpr int FADE_STEPS = 100;

int ChannelOf(int color, int i) {
    return (color >> (16 - 8 * i)) & 0xff;
}

// Both fades move a channel by (c - t) / 100 a minute, rounded down; the numerators
// cannot go negative, so integer division rounds exactly.
int Fade(int day_color, int k, bool dusk) {
    int packed = 0;
    for (int i = 0; i < 3; ++i) {
        const int c = ChannelOf(day_color, i);
        const int t = NIGHT[i];
        const int v = dusk ? (FADE_STEPS * c - (c - t) * k) / FADE_STEPS : (FADE_STEPS * t + (c - t) * k) / FADE_STEPS;
        packed |= v << (16 - 8 * i);
    }
    return packed;
}

void LightSconces() {
    // Walked over a snapshot: lighting a sconce must not disturb the walk.
    const auto records = Ext_Tile_List;
    for (const auto& record : records) {
        if (!record || !ValidTile(record->Tile)) continue;
        if (Map_Tile[record->Tile].Tile_Code == TCODE_SCONCE && record->Value == 1) Alter_Map(2, record->Tile, record);
    }
}

} // namespace

void TSystem::Update_Map_Color() {
    if (Map_Outdoors == 0) {
        Map_Coloration = Map_Color;
        return;
    }
    const int m = Cycle;
    for (const DayPartRow& row : DAY_PARTS) {
        if (m < row.first || m > row.last) continue;
        switch (row.part) {
        case DayPart::Day:
            Map_Coloration = Map_Color;
            break;
        case DayPart::Dusk:
            Map_Coloration = Fade(Map_Color, m - row.first, true);
            break;
        case DayPart::Night:
            Map_Coloration = NIGHT_COLOR;
            break;
        case DayPart::Dawn:
            Map_Coloration = Fade(Map_Color, m - row.first, false);
            break;
        }
    }
    if (m == NIGHT_LOOP_MINUTE || m == MORNING_LOOP_MINUTE) Load_Atmosphere();
    if (m == SCONCE_MINUTE) LightSconces();
}

} // namespace qv
