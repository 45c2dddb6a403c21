// Screen particles: short-lived sparks and flashes drawn over the finished frame.
// For now a particle is a point that lives a number of frames.
#pragma once

#include <memory>
#include <vector>

namespace qv {

struct TScreenFX {
    float X = 0;
    float Y = 0;
    int Life = 1; // frames left to live

    // The kind of particle that is one spark at the torch button of the menu bar.
    static constexpr int KIND_TORCH_SPARK = 8;

    // The live particles.
    static std::vector<std::shared_ptr<TScreenFX>> List;
    // Makes particles of a kind, only while the graphics-detail option is 0. For
    // KIND_TORCH_SPARK x, y and extra are not used.
    static void Create(int kind, float x, float y, float extra);
    // Ages, draws and removes the particles of List.
    static void Draw();
};

} // namespace qv
