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

// IDT bytes to text: the header lines as they are, then one "x,y" line per point record.
// The input must be seekable (the point data is found again by its offset, as readers do).
Outcome IdtToText(std::istream& idt, std::ostream& txt);

// Text to IDT bytes: the comment line as it is, the other header lines cleaned (comments,
// blanks and empty lines dropped), point lines turned into 4-byte records.
Outcome TextToIdt(std::istream& txt, std::ostream& idt);

// A header line of a hand-made text as it goes into the IDT file; nothing when it is dropped.
std::optional<std::string> CleanHeaderLine(const std::string& line);

// True when the line ends the header: upper-cased it begins with "@STARTOFPOINTS", or its key
// is "@STARTOFPOINTS" after blanks and comment are cut off.
bool IsStartOfPoints(const std::string& line);

enum class PointLine { Record, Skipped, OutOfRange };
// Reads "x,y" (comment after ";" and blanks around cut off; blanks may precede y only).
PointLine ReadPointLine(const std::string& line, std::int16_t* x, std::int16_t* y);

}  // namespace convert
