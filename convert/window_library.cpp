/*
 * Looks up the window library's entry by name and calls it with pointers to the caller's own
 * variables, which stay alive until the entry returns.
 */
#include "convert/window_library.h"

#include "core/printable_text.h"
#include "platform/program_library.h"

namespace convert {

int RunWindowFromLibrary(int& argc, char** argv, const std::string& file, std::ostream& err) {
  std::string error;
  auto entry = reinterpret_cast<WindowEntry>(platform::ProgramLibraryEntry(kWindowLibraryName, kWindowEntryName, &error));
  if (!entry) {
    err << "zuconv: 画面の部品を読み込めません: " << core::PrintableText(error) << "\n";
    return 1;
  }
  return entry(WindowCall{sizeof(std::string), &argc, argv, &file, &err});
}

}  // namespace convert
