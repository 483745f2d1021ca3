#include "platform/program_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <utility>

#include "platform/paths.h"

namespace platform {

void* ProgramLibraryEntry(const char* name, const char* symbol, std::string* error) {
  static std::mutex lock;
  static std::map<std::pair<std::string, std::string>, std::pair<void*, std::string>> found;
  const std::lock_guard<std::mutex> hold(lock);
  auto it = found.find({name, symbol});
  if (it == found.end()) {
    void* entry = nullptr;
    std::string failure;
    const std::string own = ExecutableDirectory();
    for (const std::string& path : {own + name, own + "../lib/tiruma2/" + name}) {
      if (!FileExists(path)) continue;
      void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!library) {
        const char* why = ::dlerror();
        failure = why ? why : path;
        break;
      }
      entry = ::dlsym(library, symbol);
      if (!entry) failure = path + ": " + symbol + " がありません";
      break;
    }
    if (!entry && failure.empty()) failure = std::string(name) + " が見つかりません (" + own + ")";
    it = found.emplace(std::make_pair(std::string(name), std::string(symbol)), std::make_pair(entry, failure)).first;
  }
  *error = it->second.second;
  return it->second.first;
}

}  // namespace platform
