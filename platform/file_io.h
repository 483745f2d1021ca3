#pragma once
// Whole-file reads and the atomic save that every writer of the programs goes through.
#include <optional>
#include <string>

namespace platform {

// The bytes of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& nativePath);

// Writes a temporary file beside the target and renames it over the target only when every
// byte was written and flushed: a failed save never destroys the previous file. A symbolic
// link is written through (the file it names is replaced, in that file's folder); a folder,
// FIFO or device, and a file the user may not write, are refused before anything is written.
// A save removes temporary files that killed saves left in the folder.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& nativePath);
  ~AtomicFile();  // a file that was never committed is removed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool ok() const { return fd_ >= 0 && !failed_; }
  void Write(const std::string& bytes);
  void Write(const char* data, std::size_t size);
  bool Commit();  // flush, sync and rename; false when anything failed
  // Why the save failed (UTF-8: "ディスクがいっぱいです", ...); empty while nothing failed.
  const std::string& Reason() const { return reason_; }

 private:
  void Fail(int error);
  void Fail(const char* reason);

  std::string target_;  // the file to replace, links followed
  std::string folder_;
  std::string temp_;
  std::string reason_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
};

// reason, when given, gets AtomicFile::Reason of a failed save.
bool SaveAtomically(const std::string& nativePath, const std::string& bytes, std::string* reason = nullptr);

// A failure of a file operation as the programs say it (UTF-8): disk full, read-only, ...
std::string WriteErrorText(int error);

// Makes the missing folders above a file about to be written, private to the user (they may
// hold the user's settings). False when a folder cannot be made.
bool CreateFoldersFor(const std::string& nativePath);

}  // namespace platform
