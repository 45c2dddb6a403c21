// Taking a file's bytes apart with one of the format readers, all of them: a file that
// ends inside a field or record, or holds bytes after its last one, is damaged.
#pragma once

#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <memory>

namespace qv {

inline plat::LEStream Stream_Over(plat::Bytes bytes) {
    return plat::LEStream(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(std::move(bytes))));
}

// Runs read over the bytes; true when it took every byte without a fault.
template <typename Reader> bool Parse_Whole(plat::Bytes bytes, Reader read) {
    plat::LEStream in = Stream_Over(std::move(bytes));
    try {
        read(in);
    } catch (const MapFileError&) {
        return false;
    } catch (const plat::StreamReadError&) {
        return false;
    }
    return in.Eof();
}

} // namespace qv
