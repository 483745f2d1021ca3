#pragma once
// Small text helpers shared by the readers of the settings file, the IDT file, the data file
// and the grid. Texts are Shift-JIS bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace core {

// Cuts at the first ";" and removes blanks and tabs at both ends.
std::string& TrimField(std::string& text);
std::string TrimmedField(std::string text);
// The same rule on a view: no copy.
std::string_view TrimmedView(std::string_view text);

// Splits at the first occurrence of c: (before, after), or (whole, "") when c is absent.
std::pair<std::string, std::string> SplitAt(const std::string& text, char c);

// Kind of the byte at 1-based position a: -1 outside the text, 0 single-byte character,
// 1 first byte of a double-byte character, 2 its second byte.
int IsDoubleByte(std::string_view text, int a);
bool IsLeadByte(unsigned char b);

// Cuts text to at most maxBytes without splitting a double-byte character.
std::string CutBytes(const std::string& text, std::size_t maxBytes);
std::string_view CutBytesView(std::string_view text, std::size_t maxBytes);  // the same: no copy

// Upper-cases the letters a-z only.
std::string AsciiUpper(std::string text);
// The same for Shift-JIS text: the second byte of a double-byte character (デ is 83 66, "f")
// is left as it is.
std::string SjisUpper(std::string text);

struct PathParts {
  std::string folder;     // up to and including the last "/" or "\" (or ":"), else empty
  std::string name;       // up to the first "." after the folder
  std::string extension;  // that "." and the rest, or empty
};
// Splits a Shift-JIS path. Nothing is cut: a shortened name would point at another file. A "\" that is the second byte of a double-byte character
// (十, 表, ソ, ...) is part of the name, not a separator.
PathParts SplitPath(const std::string& path);
// True when the path names a folder ("/" or a "\" separator).
bool HasFolder(const std::string& path);

// Absolute, normalised form of a path: relative names against the current folder, "\" taken
// as a separator, "." and ".." resolved. Case is kept (file names are case-sensitive here).
// Works on file-system (UTF-8) paths, like the current folder it joins them to.
std::string ExpandPath(const std::string& path);

// Reads a signed decimal integer the way the IDT and settings files write them: blanks may
// stand in front, nothing may follow; anything else gives 0.
std::int32_t ReadInteger(std::string_view text);
// The same, clamped to the 16-bit range the map coordinates are stored in.
std::int16_t ReadInt16(std::string_view text);
// The same with a decimal point and exponent allowed; 0 when not a number.
long double ReadReal(const std::string& text);
// True when text (blanks in front allowed) is a whole real number; the value goes to *out.
bool ParseReal(const std::string& text, long double* out);

// Reads text lines from bytes: LF or CR LF ends a line; a line longer than 255 bytes is cut
// (the rest of that line is skipped). Never reads past the input.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes, std::size_t maxLine = 255) : bytes_(bytes), max_(maxLine) {}
  // Next line without its end; false at the end of the input.
  bool Next(std::string* line);
  bool Next(std::string_view* line);  // the same without a copy; valid while the input lives
  // Byte position after the last line read.
  std::size_t Position() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t max_;
  std::size_t pos_ = 0;
};

}  // namespace core
