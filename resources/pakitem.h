// One entry of the archive name space: its name, kind and inflated bytes, with the
// loaders that turn those bytes into the things the game uses.
#pragma once

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

// Flag bit of GetSound: play the sound again from the start when it ends.
constexpr int SOUND_LOOP = 1;

struct TPakItem {
    // As stored in the archive (trimmed, letter case kept); for a loose file its path
    // below the root folder.
    std::string Name;
    std::int32_t VarType = 0;
    // The whole inflated content. Shared, never copied, by every stream and loader opened
    // on the entry; never null.
    plat::SharedBytes Data = std::make_shared<const plat::Bytes>();

    std::string ToString() const { return Name; }

    // Data itself.
    plat::SharedBytes GetBinary() const { return Data; }
    // A memory block over Data, sharing its bytes.
    plat::SharedBytes GetBank() const { return Data; }
    // One character per byte.
    std::string GetString() const;
    // A new stream at position 0 over the shared bytes; each call has its own position.
    plat::StreamPtr GetStream() const;
    // Data as text of one byte per character (Latin-1). A leading byte-order mark of
    // UTF-8, UTF-16 big-endian or UTF-16 little-endian selects that encoding and is
    // dropped; characters beyond Latin-1 become "?".
    std::string GetText() const;
    // The decoders of the platform layer over Data; null when the bytes do not decode.
    plat::PixmapPtr GetPixmap() const;
    plat::gfx::ImagePtr GetImage(int flags) const;
    plat::gfx::ImagePtr GetAnimImage(int cell_width, int cell_height, int first, int count, int flags) const;
    // A font of the TrueType bytes at a pixel size, with the 2D layer's style bits; null
    // for an empty entry, a size below 1, or bytes that are no font.
    plat::gfx::FontPtr GetImageFont(int size, int style) const;
    // flags: SOUND_LOOP.
    plat::audio::SoundPtr GetSound(int flags) const;
    plat::audio::SoundPtr GetAudioSample() const;
};
using TPakItemPtr = std::shared_ptr<TPakItem>;

} // namespace qv
