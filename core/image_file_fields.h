#pragma once
// The field reader of map image files: a text is the whole line, checked against its field; a
// number may follow blank lines, is one token and ends its line. The first fault is kept with
// its line, and every later read fails.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_utils.h"
#include "platform/real48.h"

namespace core {

class ImageLines {
 public:
  explicit ImageLines(std::string_view bytes) : reader_(bytes, bytes.size()) {}

  std::size_t Line() const { return line_; }
  const std::string& Error() const { return error_; }
  bool Failed() const { return !error_.empty(); }
  // What was read other than written ("N 行目: ..."), in file order.
  const std::vector<std::string>& Notes() const { return notes_; }

  // `what` names the field in the fault's message.
  bool Text(std::string* out, std::size_t maxBytes, const char* what);
  // A text whose rest may be dropped: a longer line is cut on a whole character, with a note.
  bool CutText(std::string* out, std::size_t maxBytes, const char* what);
  // A line whose content is not kept (a blank map's title).
  bool Discard(const char* what);
  // Lines up to and including the first that is exactly "#"; false at the end of the file.
  bool SkipToMark();
  bool Integer(std::int32_t* out, std::int32_t lo, std::int32_t hi, const char* what);
  bool Int16(std::int16_t* out, const char* what);
  bool Int16(std::int16_t* out, std::int16_t lo, std::int16_t hi, const char* what);
  bool Real(platform::Real48* out, const char* what);

 private:
  bool Line(std::string_view* line, const char* what);
  bool Token(std::string_view* token, const char* what);
  bool Missing(const char* what);
  bool Fail(std::string message);

  LineReader reader_;
  std::size_t line_ = 0;
  std::string error_;
  std::vector<std::string> notes_;
};

}  // namespace core
