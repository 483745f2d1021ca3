#pragma once
// Text lines from a stream, one at a time: LF or CR LF ends a line, a line longer than 255
// bytes is cut (the rest of it skipped), and nothing is read beyond the line end.
#include <istream>
#include <string>

namespace convert {

class StreamLines {
 public:
  explicit StreamLines(std::istream& in, std::size_t maxLine = 255) : in_(in), max_(maxLine) {}
  // Next line without its end; false at the end of the input.
  bool Next(std::string* line);

 private:
  std::istream& in_;
  std::size_t max_;
};

}  // namespace convert
