#pragma once
// TIRUMA2_HOME set for one benchmark and put back as it was when the benchmark ends, so the
// benchmarks of a program may run in any order (--benchmark_enable_random_interleaving).
#include <cstdlib>
#include <optional>
#include <string>

namespace bench {

class ProgramHome {
 public:
  explicit ProgramHome(const std::string& folder) {
    if (const char* old = std::getenv("TIRUMA2_HOME")) before_ = old;
    setenv("TIRUMA2_HOME", folder.c_str(), 1);
  }
  ~ProgramHome() {
    if (before_) setenv("TIRUMA2_HOME", before_->c_str(), 1);
    else unsetenv("TIRUMA2_HOME");
  }
  ProgramHome(const ProgramHome&) = delete;
  ProgramHome& operator=(const ProgramHome&) = delete;

 private:
  std::optional<std::string> before_;
};

}  // namespace bench
