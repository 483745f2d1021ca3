#pragma once
// The text form of an IDT map file, in both directions. Each direction streams: one pass over
// the input, no table of points in memory.
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace convert {

// Result of a conversion; message (UTF-8) says what went wrong, naming the line where one is at fault.
struct Outcome {
  bool ok = true;
  std::string message;
  bool openFailed = false;  // the input could not be opened or the output not created
  static Outcome Fail(std::string text) { return {false, std::move(text)}; }
};

// Both directions end the header where TIRUMA2's map reader ends it: never on line 1 (the
// comment), else at the first line whose key is "@STARTOFPOINTS" (core::IsStartOfPoints).

// IDT bytes to text: the header lines as they are, then one "x,y" line per point record.
Outcome IdtToText(std::istream& idt, std::ostream& txt);

// Text to IDT bytes: every header line cleaned (comments and blanks cut off, an area's code
// kept, empty lines dropped, the comment line kept even when empty), point lines turned into 4-byte records.
Outcome TextToIdt(std::istream& txt, std::ostream& idt);

// Line 1 of a hand-made text as it goes into the IDT file: cleaned, never dropped.
std::string CleanCommentLine(const std::string& line);

// Any other header line of a hand-made text as it goes into the IDT file, read as the map
// reader reads it; nothing when it is dropped. An area line whose comment is its code
// ("name = x,y ; 01101") keeps it as it is, unless the line was cut (its code may be short).
std::optional<std::string> CleanHeaderLine(const std::string& line, bool cut = false);

enum class PointLine { Record, Skipped, OutOfRange };
// Reads "x,y" (comment after ";" and blanks around cut off; blanks may precede y only).
PointLine ReadPointLine(const std::string& line, std::int16_t* x, std::int16_t* y);

}  // namespace convert
