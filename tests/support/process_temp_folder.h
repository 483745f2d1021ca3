#pragma once
// A temporary folder for the whole test process. Tests run at once, from this build and from
// others on the same machine, so each process points TMPDIR and TEST_TMPDIR at a fresh folder
// of its own: every file a test, the program under test or a child process makes under the
// temporary folder stays apart from the others, whatever name it is given.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

class ProcessTempFolder {
 public:
  ProcessTempFolder() {
    const char* parent = std::getenv("TMPDIR");
    std::string pattern = std::string(parent && *parent ? parent : "/tmp") + "/tiruma2-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) return;  // the shared folder then, as before
    path_ = pattern;
    setenv("TMPDIR", path_.c_str(), 1);
    setenv("TEST_TMPDIR", path_.c_str(), 1);
  }
  ~ProcessTempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ProcessTempFolder(const ProcessTempFolder&) = delete;
  ProcessTempFolder& operator=(const ProcessTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
