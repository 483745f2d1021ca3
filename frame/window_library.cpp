/*
 * Forwards the window and print commands to entries looked up by name in the window library. Load
 * reports a failed lookup on err and returns null, which the callers turn into exit code 1;
 * otherwise the entry's own result is passed on.
 */
#include "frame/window_library.h"

#include "core/printable_text.h"
#include "platform/program_library.h"

namespace frame {
namespace {

template <class Entry>
Entry Load(const char* symbol, std::ostream& err) {
  std::string error;
  // The cast is unchecked: Entry must be the signature exported under symbol.
  auto entry = reinterpret_cast<Entry>(platform::ProgramLibraryEntry(kWindowLibraryName, symbol, &error));
  if (!entry) err << "tiruma2: 画面と印刷の部品を読み込めません: " << core::PrintableText(error) << "\n";
  return entry;
}

int Print(const PrintRequest& request, bool dataList, std::ostream& err) {
  PrintEntry entry = Load<PrintEntry>(kPrintEntryName, err);
  // This sizeof is the program's, for comparison with the library's.
  return entry ? entry(PrintCall{sizeof(PrintRequest), dataList, &request, &err}) : 1;
}

}  // namespace

int RunWindowFromLibrary(int& argc, char** argv, const std::vector<std::string>& args, std::ostream& err) {
  WindowEntry entry = Load<WindowEntry>(kWindowEntryName, err);
  return entry ? entry(WindowCall{sizeof(std::vector<std::string>), &argc, argv, &args, &err}) : 1;
}

int RunPrintFromLibrary(const PrintRequest& request, std::ostream& err) { return Print(request, false, err); }
int RunPrintDataFromLibrary(const PrintRequest& request, std::ostream& err) { return Print(request, true, err); }

}  // namespace frame
