#pragma once
// The question before a file is replaced, shared by both programs.
#include <string>

#include "platform/host.h"

namespace core {

// True when the file does not exist or the user chose OK on the overwrite question.
bool ConfirmOverwrite(platform::Host& host, const std::string& path);

}  // namespace core
