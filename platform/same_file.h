#pragma once
// Whether two paths name one file, so that no command writes its output over its input.
#include <string>

namespace platform {

// True when both paths name the same file: the same device and inode when both exist (other
// spellings, symbolic and hard links), else the same normalised path.
bool SameFile(const std::string& nativeA, const std::string& nativeB);

}  // namespace platform
