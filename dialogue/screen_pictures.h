// The panels, frames, faces and buttons of the conversation and trade screens, decoded once
// a run and kept with their textures. Every opening of these screens takes its pictures
// from here: decoding the panels anew at each opening cost more than everything else the
// opening does, and the pictures never change while the game runs.
#pragma once

#include "content/catalogue.h"
#include "platform/gfx.h"

#include <string>

namespace qv {

// The picture of the catalogue from the game's picture folder, as LoadPicture makes it;
// null while it cannot be loaded (tried again at the next call).
plat::gfx::ImagePtr Screen_Picture(const CataloguePicture& picture);

// A single picture by its path, as plat::gfx::LoadImage makes it; null as above.
plat::gfx::ImagePtr Screen_Image(const std::string& url);

// Decodes the pictures of both screens ahead of their first opening, and makes their
// textures for the open display, so that the first conversation and the first trade of a
// run open as fast as every later one (start-up calls it once the display is open).
void Keep_Screen_Pictures();

// Forgets every kept picture: part of the reset of what lasts the whole run.
void Reset_Dialogue_Run_State();

} // namespace qv
