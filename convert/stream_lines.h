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
  // The same; *cut tells whether the line was longer than the limit.
  bool Next(std::string* line, bool* cut);
  // Next point line, reduced to what decides how it reads: the comment from ";" on is left
  // out and every run of blanks kept as one blank, so a line of any length reads as it would
  // whole (a cut could turn 12,345 into 12,34). False at the end of the input.
  bool NextPointLine(std::string* line);

 private:
  std::istream& in_;
  std::size_t max_;
};

}  // namespace convert
