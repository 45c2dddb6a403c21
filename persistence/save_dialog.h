// The save dialog: the slot list, the typed name and deleting a save.
#pragma once

#include "platform/gfx.h"

#include <optional>
#include <string>

namespace qv {

struct SaveChoice {
    int Slot = 0;
    std::string Name;
};

// Runs the dialog until a slot and a name are chosen (nothing on Esc).
std::optional<SaveChoice> Run_Save_Dialog(const plat::gfx::ImagePtr& panel, const plat::gfx::ImagePtr& caret);

} // namespace qv
