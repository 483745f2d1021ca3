#pragma once
// The questions the data commands put to the user through their own dialogs. The data
// window's dialogs answer them on the desktop; tests answer from a script.
#include <optional>
#include <string>

namespace data {

enum class DataFileUse { Read, Save };

// Where a paste starts when the first item is a number.
enum class PasteStart { TopArea, FocusArea, Cancel };

struct CopyLayout {
  bool withTitle = true;
  bool withNames = false;
};

class DataDialogs {
 public:
  virtual ~DataDialogs() = default;
  // The data-file dialog: the path of folder + typed name, or nothing on Cancel.
  virtual std::optional<std::string> ChooseDataFile(DataFileUse use) = 0;
  // The map-selection dialog with the given caption (Shift-JIS): the chosen IDT file name (no
  // folder), or nothing on Cancel.
  virtual std::optional<std::string> ChooseMap(const std::string& sjisCaption) = 0;
  // The copy dialog: the layout, or nothing on Cancel.
  virtual std::optional<CopyLayout> AskCopyLayout() = 0;
  virtual PasteStart AskPasteStart() = 0;
  // The search dialog offering the last search text: the typed text, or nothing on Cancel.
  virtual std::optional<std::string> AskSearchText(const std::string& offered) = 0;
};

}  // namespace data
