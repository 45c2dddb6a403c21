/*
 * Puts the file operations used for saving behind one replaceable object, with thin defaults that
 * forward to the platform layer. Callers fetch the current object through Save_File_Ops, and
 * Write_File_Safely builds on it to replace a file whole.
 */
#include "persistence/save_file_ops.h"

#include "platform/fs.h"
#include "platform/stream_push.h"

namespace qv {

namespace {

std::shared_ptr<SaveFileOps>& Installed() {
    static std::shared_ptr<SaveFileOps> ops;
    return ops;
}

} // namespace

plat::StreamPtr SaveFileOps::Open(const std::string& path) {
    return plat::OpenFile(path, false, true);
}

// A short write counts as a failure.
bool SaveFileOps::Write(plat::Stream& file, const plat::Bytes& bytes) {
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
}

bool SaveFileOps::Flush(plat::Stream& file) {
    return plat::PushToSystem(file);
}

bool SaveFileOps::Close(plat::Stream& file) {
    file.Close();
    return true;
}

bool SaveFileOps::Sync(const std::string& path) {
    return plat::fs::SyncPath(path);
}

bool SaveFileOps::Copy(const std::string& from, const std::string& to) {
    return plat::fs::CopyFile(from, to);
}

bool SaveFileOps::Rename(const std::string& from, const std::string& to) {
    return plat::fs::RenameFile(from, to);
}

bool SaveFileOps::Link(const std::string& from, const std::string& to) {
    return plat::fs::LinkFile(from, to);
}

bool SaveFileOps::Make_Dir(const std::string& path) {
    return plat::fs::CreateDir(path);
}

// The reference may dangle once another object is installed, so fetch it anew for each job.
SaveFileOps& Save_File_Ops() {
    static SaveFileOps real;
    return Installed() ? *Installed() : real;
}

// A null pointer brings back the default operations.
void Set_Save_File_Ops(std::shared_ptr<SaveFileOps> ops) {
    Installed() = std::move(ops);
}

// The old file stays untouched until the rename, so a failed write leaves it as it was.
bool Write_File_Safely(const std::string& path, const plat::Bytes& bytes) {
    SaveFileOps& ops = Save_File_Ops();
    const std::string beside = path + ".new";
    bool ok = false;
    if (const plat::StreamPtr file = ops.Open(beside)) {
        const bool written = ops.Write(*file, bytes) && ops.Flush(*file);
        // Close comes first in the expression so that it runs even after a failed write.
        ok = ops.Close(*file) && written;
    }
    ok = ok && ops.Rename(beside, path);
    if (!ok) plat::fs::DeleteFile(beside);
    return ok;
}

} // namespace qv
