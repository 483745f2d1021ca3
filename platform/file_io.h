#pragma once
// Whole-file reads and the atomic save that every writer of the programs goes through.
#include <optional>
#include <string>

namespace platform {

// The bytes of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& nativePath);

// Writes a temporary file beside the target and renames it over the target only when every
// byte was written and flushed: a failed save never destroys the previous file. A successful
// save syncs the folder and removes temporary files that killed saves left there.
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

 private:
  std::string target_;
  std::string folder_;
  std::string temp_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
};

bool SaveAtomically(const std::string& nativePath, const std::string& bytes);

// Makes the missing folders above a file about to be written, private to the user (they may
// hold the user's settings). False when a folder cannot be made.
bool CreateFoldersFor(const std::string& nativePath);

}  // namespace platform
