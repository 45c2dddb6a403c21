// The archive manager: every archive lying directly in one folder and every other file
// below it, merged into one name space looked up without regard to letter case.
#pragma once

#include "resources/pakitem.h"

#include <map>
#include <memory>
#include <string>

namespace qv {

class TPakFileManager {
public:
    // The root folder, absolute and normalised, without a closing "/".
    std::string Path;
    // The ending that marks an archive (".pak" in the game), compared exactly.
    std::string Ext;
    // Key: the entry's Name lower-cased. A later insertion under a key replaces the entry.
    std::map<std::string, TPakItemPtr> Map;

    // Never null; loads everything before it returns. An empty path is the current
    // folder. A broken archive raises its error (TPakError, plat::StreamReadError).
    static std::shared_ptr<TPakFileManager> Create(const std::string& path, const std::string& ext);

    // Empties the name space, then reads the archives, then the loose files over them.
    void Reload();
    // Every archive directly in `path` whose name ends in `ext`, in listing order.
    void LoadPaks(const std::string& path, const std::string& ext);
    // Every file below `path` whose name does not end in Ext, named by its path below the
    // root. Links to folders are not entered (a link loop would never end); a file that
    // cannot be read is passed over with a line on standard error.
    void LoadFiles(const std::string& path);
    // One archive's entries over whatever is there; nothing when it cannot be opened.
    void LoadPakFile(const std::string& url);

    // The entry under the lower-cased name, or null. Nothing else is done to the name.
    TPakItemPtr GetItem(const std::string& name) const;

    // The entry's loader of the same name; for an unknown name an empty byte array, the
    // empty string, or null.
    plat::SharedBytes GetBinary(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    plat::SharedBytes GetBank(const std::string& name) const;
    plat::StreamPtr GetStream(const std::string& name) const;
    std::string GetText(const std::string& name) const;
    plat::PixmapPtr GetPixmap(const std::string& name) const;
    plat::gfx::ImagePtr GetImage(const std::string& name, int flags) const;
    plat::gfx::ImagePtr GetAnimImage(const std::string& name, int cell_width, int cell_height, int first, int count,
                                     int flags) const;
    plat::gfx::FontPtr GetImageFont(const std::string& name, int size, int style) const;
    plat::audio::SoundPtr GetSound(const std::string& name, int flags) const;
    plat::audio::SoundPtr GetAudioSample(const std::string& name) const;

private:
    void Insert(const TPakItemPtr& item);
};

} // namespace qv
