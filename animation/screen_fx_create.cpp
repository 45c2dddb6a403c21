#include "animation/effect_random.h"
#include "animation/screen_fx.h"

#include "content/catalogue.h"
#include "world/map_model.h"

namespace qv {

namespace {

using Particle = std::shared_ptr<TScreenFX>;

// Screen points on the menu bar and the message log.
constexpr int TORCH_SPRING_X = 598; // the torch button, where its spark springs from
constexpr int TORCH_SPRING_Y = 8;
constexpr int TORCH_BUTTON_X = 600; // where a torch taken from a container flies
constexpr int PACK_BUTTON_X = 645;  // the inventory button
constexpr int BUTTON_ROW_Y = 19;
constexpr int JOURNAL_X = 770; // the centre of the stars over the journal button
constexpr int JOURNAL_Y = 25;
constexpr int LOG_LINE_X = 30; // the start of the newest line of the message log
constexpr int LOG_LINE_Y = 570;
constexpr int ITEM_FLIGHT = 15; // passes of an icon's flight
constexpr int LONG_LIFE = 160;

Particle Make(int bitmap, int x, int y) {
    auto p = std::make_shared<TScreenFX>();
    p->Bitmap = bitmap;
    p->X = static_cast<float>(x);
    p->Y = static_cast<float>(y);
    return p;
}

void Add(Particle p) {
    TScreenFX::List.push_back(std::move(p));
}

// Fifty stars flung out of one point that fall back and slowly shrink; `bitmap` picks each
// one's picture.
void Burst(int x, int y, int (*bitmap)()) {
    for (int i = 0; i < 50; ++i) {
        auto p = Make(bitmap(), x, y);
        p->Death = LONG_LIFE;
        p->Xspeed = Random_Real(-2.0f, 2.0f);
        p->Yspeed = Random_Real(-3.0f, 1.0f);
        p->Gravity = 0.08f;
        p->Scale = Random_Real(0.1f, 0.5f);
        p->Scale_Tick = Random_Real(-0.002f, -0.001f);
        p->Rotation_Tick = Random_Real(-5.0f, 5.0f);
        Add(std::move(p));
    }
}

// A star that turns in place and shrinks.
Particle Turning_Star(int bitmap, int x, int y, float scale, float scale_tick, float turn) {
    Particle p = Make(bitmap, x, y);
    p->Death = LONG_LIFE;
    p->Scale = scale;
    p->Scale_Tick = scale_tick;
    p->Rotation_Tick = turn;
    return p;
}

void Identify(int x, int y) {
    Particle p = Turning_Star(15, x, y, 1.0f, -0.03f, 5.0f);
    p->cR = -1;
    Add(std::move(p));
}

void Quest() {
    for (int i = 0; i < 50; ++i) {
        const int bitmap = Random_Int(1, 2) == 1 ? 14 : 6;
        Particle p = Make(bitmap, JOURNAL_X + Random_Int(-16, 16), JOURNAL_Y + Random_Int(-20, 15));
        p->Birth = Random_Int(1, 60);
        p->Death = p->Birth + 30 + Random_Int(1, 100);
        p->Gravity = 0.05f;
        p->Scale = 0.5f;
        p->Scale_Tick = -0.015f;
        p->Rotation_Tick = Random_Real(-5.0f, 5.0f);
        Add(std::move(p));
    }
}

void Torch() {
    Particle p = Make(6, TORCH_SPRING_X, TORCH_SPRING_Y);
    p->Death = 20 + Random_Int(1, 100);
    p->Xspeed = Random_Real(-1.0f, 1.0f);
    p->Yspeed = Random_Real(-1.0f, 1.0f);
    p->Gravity = 0.05f;
    p->Scale = 0.4f;
    p->Scale_Tick = -0.01f;
    p->Rotation_Tick = Random_Real(-5.0f, 5.0f);
    p->cB = 100;
    Add(std::move(p));
}

void Item_To_Pack(int x, int y, int slot) {
    // Only an item that is there can fly: a slot outside the open record's, or an empty one,
    // makes nothing.
    if (!Selected_Ext_Tile || slot < 0 || slot >= TTINFO_SLOTS) return;
    const auto& item = Selected_Ext_Tile->Item[static_cast<std::size_t>(slot)];
    if (!item) return;
    const int target_x = item->Icon == ICON_TORCH ? TORCH_BUTTON_X : PACK_BUTTON_X;
    Particle p = Make(-item->Icon, x, y);
    p->Death = ITEM_FLIGHT;
    // Whole pixels a pass, so the icon may stop up to 14 pixels short of the button.
    p->Xspeed = static_cast<float>((target_x - x) / ITEM_FLIGHT);
    p->Yspeed = static_cast<float>((BUTTON_ROW_Y - y) / ITEM_FLIGHT);
    p->Scale_Tick = -0.03f;
    p->Alpha_Tick = -0.045f;
    Add(std::move(p));
}

void Brew(int x, int y) {
    for (int i = 0; i < 30; ++i) {
        Particle p = Make(10, x + 64 + Random_Int(1, 32), y + 36 + Random_Int(1, 32));
        p->Birth = Random_Int(1, 45);
        p->Death = p->Birth + 20;
        p->Gravity = -0.07f;
        p->Scale = Random_Real(0.05f, 0.15f);
        Add(std::move(p));
    }
}

} // namespace

int TScreenFX::Create(int kind, int x, int y, int extra) {
    if (Low_Graphics_Detail()) return 0;
    switch (kind) {
    case SCREENFX_SPELL_LEARNED: // green or blue
        Burst(x, y, [] { return 6 + Random_Int(1, 2); });
        break;
    case SCREENFX_IDENTIFY:
        Identify(x, y);
        break;
    case SCREENFX_LOG_NOTE: // white stars and fireflies
        Burst(LOG_LINE_X, LOG_LINE_Y, [] { return Random_Int(1, 2) == 1 ? 14 : 9; });
        break;
    case SCREENFX_CHOICE:
        Add(Turning_Star(6, x, y, 3.0f, -0.07f, 3.0f));
        Add(Turning_Star(7, x, y, 2.0f, -0.04f, -3.0f));
        break;
    case SCREENFX_SKILL_GAINED:
        Add(Turning_Star(7, x, y, 1.5f, -0.035f, 3.0f));
        break;
    case SCREENFX_QUEST:
        Quest();
        break;
    case SCREENFX_TORCH:
        Torch();
        break;
    case SCREENFX_ITEM_TO_PACK:
        Item_To_Pack(x, y, extra);
        break;
    case SCREENFX_BREW:
        Brew(x, y);
        break;
    case SCREENFX_IMBUE: // red
        Burst(x, y, [] { return 6; });
        break;
    default:
        break;
    }
    return 0;
}

} // namespace qv
