#pragma once
// A folder of a test's own under the temporary folder, made empty at the start and removed
// with everything in it at the end.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix)
      : path_(std::filesystem::temp_directory_path() / (prefix + "." + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes the bytes to a file of the folder; its full name.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path path_;
};

// A temporary program folder: TIRUMA2_HOME points at it while it lives.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& prefix) : folder_(prefix), dir(folder_.Path()) {
    setenv("TIRUMA2_HOME", dir.c_str(), 1);
  }
  ~ProgramFolder() { unsetenv("TIRUMA2_HOME"); }

  // Copies a file into the folder under its own name.
  void Copy(const std::filesystem::path& from) const {
    std::filesystem::copy_file(from, dir / from.filename(), std::filesystem::copy_options::overwrite_existing);
  }

 private:
  TempFolder folder_;

 public:
  const std::filesystem::path dir;
};

}  // namespace testing_support
