// Putting a saved game into its slot without ever losing the save it replaces: the copy of
// the cache is made whole in a new folder beside the slot, flushed to the disk, and only
// then swapped in by renaming. Files the slot already holds byte for byte are not copied
// again: the new folder gives them a second name, which is safe because no file of a
// committed slot is ever written again. The last file of the new folder is its manifest,
// naming every other file with its size and CRC-32; once the new slot is in place the
// working cache keeps a copy of it.
#pragma once

#include <string>

namespace qv {

// How a commit ended.
enum class SlotCommit {
    Done,
    Slot_Missing,  // the slot folder is not there (deleted outside the game)
    Folder_Failed, // the new folder beside it could not be made
    Copy_Failed,   // copying, flushing or swapping in failed; the old slot is kept
};

// The folders a commit puts beside slot n: the save being built and the save it replaces.
std::string SaveSlot_New(int n);
std::string SaveSlot_Old(int n);

// Replaces slot n by a copy of the working cache.
SlotCommit Commit_Cache_To_Slot(int n);

// After a run that ended in the middle of a commit: an old folder is put back when its slot
// is missing; then whatever stands at "slotN.new" (a folder, a file, a link) is removed, and
// at "slotN.old" too once the slot itself is a folder.
void Recover_Save_Slots();

} // namespace qv
