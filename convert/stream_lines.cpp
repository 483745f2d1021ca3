#include "convert/stream_lines.h"

namespace convert {

bool StreamLines::Next(std::string* line) {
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
  if (line->size() > max_) line->resize(max_);
  return true;
}

}  // namespace convert
