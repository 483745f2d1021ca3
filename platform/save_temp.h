#pragma once
// The temporary files of atomic saves: a short hidden name in the target's folder (so that
// every target name the file system allows can be saved), locked while its save runs; the
// folder synced after the rename; temporary files left by a killed save removed later, and
// those of a save that SIGINT, SIGTERM or SIGHUP interrupts removed at once.
#include <string>

namespace platform {

// The folder of a native path as open() takes it: "." for a bare name, "/" for a file in /.
std::string FolderOf(const std::string& nativePath);

// Creates a new temporary file ".tiruma2-XXXXXX" in folder, holding an exclusive lock on it
// for as long as the descriptor stays open. The descriptor, or -1 (errno set); *path gets
// the file's path. Until ReleaseSaveTemp, an interrupting signal removes the file.
int CreateSaveTemp(const std::string& folder, std::string* path);

// The temporary file at path was renamed or removed: a signal no longer removes it.
void ReleaseSaveTemp(const std::string& path);

// Flushes the folder's entries (a rename into it) to the disk. False on an I/O error; a
// file system that cannot sync folders counts as success.
bool SyncFolder(const std::string& folder);

// Removes this user's regular files of the temporary pattern in folder that no running save
// holds (their lock is free) and that were last written more than a few seconds ago. Anything
// else, and any folder that cannot be read, is left alone.
void RemoveStaleSaveTemps(const std::string& folder);

}  // namespace platform
