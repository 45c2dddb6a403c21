#include "shell/system.h"

namespace qv {

std::shared_ptr<TSystem> Sys;

TSystem::TSystem() : Combat_Music(plat::audio::LoadSound("music/battle_loop.wav", true)) {}

} // namespace qv
