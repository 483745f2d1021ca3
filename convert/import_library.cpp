#include "convert/import_library.h"

#include <dlfcn.h>

#include "core/printable_text.h"
#include "platform/paths.h"

namespace convert {

namespace {

// The entry of the library, loaded once per process and never unloaded (the GIS library keeps
// state until exit). Null with *error set when no usable library is found.
ImportEntry LoadEntry(std::string* error) {
  static ImportEntry entry = nullptr;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const std::string own = platform::ExecutableDirectory();
    for (const std::string& path : {own + kImportLibraryName, own + "../lib/tiruma2/" + kImportLibraryName}) {
      if (!platform::FileExists(path)) continue;
      void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!library) {
        const char* why = ::dlerror();
        failure = why ? why : path;
        break;
      }
      entry = reinterpret_cast<ImportEntry>(::dlsym(library, kImportEntryName));
      if (!entry) failure = path + ": " + kImportEntryName + " がありません";
      break;
    }
    if (!entry && failure.empty()) failure = std::string(kImportLibraryName) + " が見つかりません (" + own + ")";
  }
  *error = failure;
  return entry;
}

}  // namespace

int RunImportFromLibrary(const std::string& input, std::string output, const gis::ImportOptions& options,
                         std::ostream& out, std::ostream& err) {
  std::string error;
  ImportEntry entry = LoadEntry(&error);
  if (!entry) {
    err << "zuconv: 取り込みの部品を読み込めません: " << core::PrintableText(error) << "\n";
    return 1;
  }
  return entry(ImportCall{sizeof(gis::ImportOptions), &input, &output, &options, &out, &err});
}

}  // namespace convert
