#pragma once
// The data menu's two join commands: "表の読み込み(名前で照合)…" reads a CSV or TSV file,
// "名前付き貼付け" takes the clipboard's text; both show the table and its join in a dialog and
// change the data only when the user agrees there (and to the discard question).
#include <optional>
#include <string>

#include "data/table_join.h"
#include "data/text_clipboard.h"

namespace data {

struct JoinChoice {
  JoinOptions options;
  std::string title;  // Shift-JIS, as the dialog's title field holds it
};

class JoinDialogs {
 public:
  virtual ~JoinDialogs() = default;
  // The table file to read (a native path), or nothing on Cancel.
  virtual std::optional<std::string> ChooseTableFile() = 0;
  // The join dialog for the table, starting from `offered`: the choice on OK.
  virtual std::optional<JoinChoice> AskJoin(const Table& table, const JoinOptions& offered, bool fromClipboard) = 0;
};

// The options a dialog opens with: the column whose cells name the most areas, or the one
// whose codes find more areas still (counted only in a column whose numbers all take a code's
// form or whose header says コード), the first column after it that holds a number,
// on a map whose areas know their prefecture a column of prefecture names, and the header
// guessed from these. A column the user already chose for the values is never taken as the key.
JoinOptions GuessJoinOptions(const Table& table, const core::Workspace& ws, int valueColumn = 0);

void JoinTableFile(DataContext& ctx, JoinDialogs& dialogs);
void PasteJoin(DataContext& ctx, JoinDialogs& dialogs, const TextClipboard& clipboard);

}  // namespace data
