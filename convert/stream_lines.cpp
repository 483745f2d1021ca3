#include "convert/stream_lines.h"

namespace convert {

bool StreamLines::Next(std::string* line) {
  bool cut = false;
  return Next(line, &cut);
}

bool StreamLines::Next(std::string* line, bool* wasCut) {
  std::streambuf* buf = in_.rdbuf();
  line->clear();
  using traits = std::char_traits<char>;
  int c = buf->sbumpc();
  if (c == traits::eof()) return false;
  bool cut = false;
  while (c != traits::eof() && c != '\n') {
    if (line->size() < max_ + 1) {
      line->push_back(static_cast<char>(c));
    } else {
      cut = true;
    }
    c = buf->sbumpc();
  }
  // One byte beyond the limit was kept so a CR right at the limit still counts as line end.
  if (!cut && !line->empty() && line->back() == '\r') line->pop_back();
  *wasCut = line->size() > max_;
  if (*wasCut) line->resize(max_);
  return true;
}

bool StreamLines::NextPointLine(std::string* line) {
  std::streambuf* buf = in_.rdbuf();
  line->clear();
  using traits = std::char_traits<char>;
  int c = buf->sbumpc();
  if (c == traits::eof()) return false;
  bool comment = false;
  for (; c != traits::eof() && c != '\n'; c = buf->sbumpc()) {
    if (comment) continue;
    if (c == ';') {
      comment = true;
      continue;
    }
    const bool blank = c == ' ' || c == '\t';
    if (blank && !line->empty() && (line->back() == ' ' || line->back() == '\t')) continue;
    // Past the limit the line cannot be a point any more; what is kept still reads as unreadable
    // or out of range, as the whole line does.
    if (line->size() <= max_) line->push_back(static_cast<char>(c));
  }
  if (!comment && !line->empty() && line->back() == '\r') line->pop_back();
  if (line->size() > max_) line->resize(max_);
  return true;
}

}  // namespace convert
