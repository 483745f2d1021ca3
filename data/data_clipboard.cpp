#include "data/data_clipboard.h"

#include "core/limits.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "data/table_text.h"
#include "platform/text_codec.h"

namespace data {
namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// A number as the standard decimal conversion reads one: blanks in front, nothing after.
bool NumericValue(const std::string& text) {
  long double v = 0.0L;
  return core::ParseReal(text, &v);
}

std::string WithoutQuotes(const std::string& item) {
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') return item.substr(1, item.size() - 2);
  return item;
}

}  // namespace

std::string CopyDataTextBytes(const core::Workspace& ws, const CopyLayout& layout) {
  std::string out;
  if (layout.withTitle) out += ws.DataTitle + "\r\n";
  for (int i = 1; i <= ws.AreaCount; ++i) {
    if (layout.withNames) {
      const std::string& name = ws.AreaName[i];
      out += name;
      if (static_cast<int>(name.size()) < ws.LongestName) out.append(ws.LongestName - name.size(), ' ');
      out += '\t';
    }
    out += ws.ValueText[i] + "\r\n";
  }
  return out;
}

void CopyDataText(DataContext& ctx, DataDialogs& dialogs, TextClipboard& clipboard) {
  std::optional<CopyLayout> layout = dialogs.AskCopyLayout();
  if (!layout) return;
  ctx.view.StoreEditFields();
  clipboard.SetText(CopyDataTextBytes(ctx.ws, *layout));
  core::ShowCopiedStatus(ctx.host);
}

PasteMode PasteModeOf(const std::string& text) {
  std::size_t commas = 0, controls = 0;
  for (char c : text) {
    if (c == ',') ++commas;
    if (IsControl(c)) ++controls;
  }
  if (commas == 0) return PasteMode::LineMode;
  std::size_t n = text.size();
  bool atEnd = controls == 0 || (controls == 1 && IsControl(text[n - 1])) ||
               (controls == 2 && n >= 2 && IsControl(text[n - 1]) && IsControl(text[n - 2]));
  return atEnd ? PasteMode::CommaMode : PasteMode::LineMode;
}

std::vector<std::string> SplitPasteItems(const std::string& text) {
  const bool commas = PasteModeOf(text) == PasteMode::CommaMode;
  const std::size_t n = text.size();
  std::vector<std::string> items;
  std::size_t pos = 0;
  while (pos < n) {
    std::size_t start = pos, end;
    int ender = -1;  // the byte that ended the item; -1 at the end of the text
    if (commas && text[pos] == '"') {
      ++start;
      // A quote left open ends at the line end: the item never holds a CR or LF.
      end = text.find_first_of("\"\r\n", start);
      if (end == std::string::npos) end = n;
      pos = end + 1;
      if (end < n && text[end] != '"') {
        ender = static_cast<unsigned char>(text[end]);
      } else if (pos < n && (text[pos] == ',' || IsControl(text[pos]))) {
        // The delimiter after the closing quote ends the item as an unquoted one would.
        ender = static_cast<unsigned char>(text[pos++]);
      }
    } else {
      end = pos;
      while (end < n && !IsControl(text[end]) && !(commas && text[end] == ',')) ++end;
      if (end < n) ender = static_cast<unsigned char>(text[end]);
      pos = end + 1;
    }
    // CR LF is one break. An LF that itself ended the item is a break of its own, so an
    // empty line of LF-only text (as spreadsheets here copy) still empties its row.
    if (ender >= 0 && ender != '\n' && pos < n && text[pos] == '\n') ++pos;
    items.push_back(core::CutBytes(text.substr(start, end - start), core::LineBytes));
  }
  return items;
}

bool PasteDataText(DataContext& ctx, DataDialogs& dialogs, const std::string& text, int currentRow) {
  core::Workspace& ws = ctx.ws;
  std::vector<std::string> items = SplitPasteItems(text);
  std::size_t k = 0;
  int row = 1, cut = 0;
  if (!items.empty() && ws.AreaCount > 0) {
    if (NumericValue(items[0])) {
      PasteStart start = dialogs.AskPasteStart();
      if (start == PasteStart::Cancel) return false;
      row = start == PasteStart::FocusArea ? currentRow : 1;
    }
    // A value being typed is kept unless the paste overwrites its row.
    ctx.view.StoreEditFields();
    if (!NumericValue(items[0])) ws.DataTitle = TableTitle(WithoutQuotes(items[k++]));
    for (; k < items.size() && row >= 1 && row <= ws.AreaCount; ++k, ++row) {
      ws.ValueText[row] = TypedValue(items[k]);
      if (core::TrimmedField(WithoutControls(items[k])).size() > ws.ValueText[row].size()) ++cut;
    }
  }
  ctx.view.LoadEditFields();
  ws.DataModified = true;
  ctx.view.Repaint();
  // A value cut to fit is a different value: the user is told how many were.
  if (cut > 0)
    core::ShowBox(ctx.host,
                  platform::Utf8ToSjis(std::to_string(core::ValueTextBytes) + " バイトに収まらない値が " +
                                       std::to_string(cut) + " 個あり、切り詰めて貼り付けました"),
                  platform::Utf8ToSjis("警告"), {platform::Buttons::Ok, platform::Icon::Exclamation});
  return true;
}

void PasteData(DataContext& ctx, DataDialogs& dialogs, const TextClipboard& clipboard, int currentRow) {
  if (!clipboard.HasText()) return;
  PasteDataText(ctx, dialogs, clipboard.Text(), currentRow);
}

}  // namespace data
