#include "platform/program_library.h"

#include <dlfcn.h>

#include "platform/paths.h"

namespace platform {

// Opening a library already open hands back the same one, so nothing is kept here.
void* ProgramLibraryEntry(const char* name, const char* symbol, std::string* error) {
  const std::string own = ExecutableDirectory();
  for (const std::string& path : {own + name, own + "../lib/tiruma2/" + name}) {
    if (!FileExists(path)) continue;
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = ::dlerror();
      *error = why ? why : path;
      return nullptr;
    }
    void* entry = ::dlsym(library, symbol);
    *error = entry ? std::string() : path + ": " + symbol + " がありません";
    return entry;
  }
  *error = std::string(name) + " が見つかりません (" + own + ")";
  return nullptr;
}

}  // namespace platform
