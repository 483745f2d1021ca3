/*
 * Hands an import over to a library loaded at run time: it looks up the entry point, passes the
 * arguments by pointer in one call, and returns the import's own status.
 */
#include "convert/import_library.h"

#include "core/printable_text.h"
#include "platform/program_library.h"

namespace convert {

int RunImportFromLibrary(const std::string& input, std::string output, const gis::ImportOptions& options,
                         std::ostream& out, std::ostream& err) {
  std::string error;
  auto entry = reinterpret_cast<ImportEntry>(platform::ProgramLibraryEntry(kImportLibraryName, kImportEntryName, &error));
  if (!entry) {
    err << "zuconv: 取り込みの部品を読み込めません: " << core::PrintableText(error) << "\n";
    return 1;
  }
  return entry(ImportCall{sizeof(gis::ImportOptions), &input, &output, &options, &out, &err});
}

}  // namespace convert
