// The file operations a save is made of, behind one small interface, so that a test can
// make any single one of them fail and see that no save is lost.
#pragma once

#include "platform/stream.h"

#include <memory>
#include <string>

namespace qv {

class SaveFileOps {
public:
    virtual ~SaveFileOps() = default;
    // A file opened for writing (created or emptied); null when it cannot be.
    virtual plat::StreamPtr Open(const std::string& path);
    // True when every byte was taken.
    virtual bool Write(plat::Stream& file, const plat::Bytes& bytes);
    // The file's bytes handed to the system, every one of them taken; not waited for on
    // the disk (Sync does that for a file that must outlast the run).
    virtual bool Flush(plat::Stream& file);
    virtual bool Close(plat::Stream& file);
    // A file or folder's contents on the disk, by path.
    virtual bool Sync(const std::string& path);
    // One file copied, replacing a file of that name.
    virtual bool Copy(const std::string& from, const std::string& to);
    virtual bool Rename(const std::string& from, const std::string& to);
    // A second name `to` for the regular file `from`, which shares its bytes.
    virtual bool Link(const std::string& from, const std::string& to);
    // One folder level; an existing folder counts as success.
    virtual bool Make_Dir(const std::string& path);
};

// The operations in force: the real ones unless a test installed others.
SaveFileOps& Save_File_Ops();
// Installs operations; null puts the real ones back.
void Set_Save_File_Ops(std::shared_ptr<SaveFileOps> ops);

// Writes the bytes beside the file (path + ".new"), flushes them to the system and renames
// them over the file, so that the file is either the old one or the new one, whole.
// False, with the old file kept and nothing left beside it, when any step fails. Neither
// the file nor its folder is flushed to the disk: the working cache, which these files
// fill, is emptied at every start, and a slot is flushed to the disk, file by file and
// whole, when a save is copied into it.
bool Write_File_Safely(const std::string& path, const plat::Bytes& bytes);

} // namespace qv
