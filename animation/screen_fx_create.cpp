#include "animation/screen_fx.h"

#include "shell/system.h"

namespace qv {

namespace {
constexpr float TORCH_BUTTON_X = 598.0f;
constexpr float TORCH_BUTTON_Y = 8.0f;
constexpr int SPARK_LIFE = 20; // frames
constexpr int OPTION_GRAPHICS_DETAIL = 2;
} // namespace

void TScreenFX::Create(int kind, float /*x*/, float /*y*/, float /*extra*/) {
    if (!Sys || Sys->GameOption[OPTION_GRAPHICS_DETAIL] != 0) return;
    if (kind != KIND_TORCH_SPARK) return; // the other kinds come with the animation code
    auto p = std::make_shared<TScreenFX>();
    p->X = TORCH_BUTTON_X;
    p->Y = TORCH_BUTTON_Y;
    p->Life = SPARK_LIFE;
    List.push_back(std::move(p));
}

} // namespace qv
