/*
 * Turns an entry's bytes into strings, streams, pictures and sounds. Both image loaders go through
 * GetPixmap and both sound loaders through GetSound, so the check for an empty entry sits in those
 * two. The entry keeps no decoded result.
 */
#include "resources/pakitem.h"

namespace qv {

std::string TPakItem::GetString() const {
    return std::string(Data->begin(), Data->end());
}

plat::StreamPtr TPakItem::GetStream() const {
    return std::make_shared<plat::MemoryStream>(Data);
}

plat::PixmapPtr TPakItem::GetPixmap() const {
    if (Data->empty()) return nullptr;
    return plat::DecodePNG(Data->data(), Data->size());
}

// The decoded pixmap is handed over: a picture of one cell becomes that cell uncopied.
plat::gfx::ImagePtr TPakItem::GetImage(int flags) const {
    auto pm = GetPixmap();
    if (!pm) return nullptr;
    return plat::gfx::ImageFromPixmap(std::move(pm), flags, Name);
}

plat::gfx::ImagePtr TPakItem::GetAnimImage(int cell_width, int cell_height, int first, int count, int flags) const {
    auto pm = GetPixmap();
    if (!pm) return nullptr;
    return plat::gfx::AnimImageFromPixmap(std::move(pm), cell_width, cell_height, first, count, flags, Name);
}

plat::audio::SoundPtr TPakItem::GetSound(int flags) const {
    if (Data->empty()) return nullptr;
    // Only the SOUND_LOOP bit is passed on; other bits in flags have no effect.
    return plat::audio::DecodeSound(Data->data(), Data->size(), (flags & SOUND_LOOP) != 0, Name);
}

plat::audio::SoundPtr TPakItem::GetAudioSample() const {
    // No flag bits are set, so the sample does not loop.
    return GetSound(0);
}

} // namespace qv
