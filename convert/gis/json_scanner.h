#pragma once
// A pull reader of JSON text from a file, a chunk at a time: the whole file is never held.
// Every call on malformed text, or on text it does not take (a number past the range of a
// double, a lone surrogate, nesting past a limit), stops the reading for good: failed() is
// then true and every later call gives nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace convert::gis {

class JsonScanner {
 public:
  // `fd` stays open and the caller's; `chunk` bytes are read at a time.
  explicit JsonScanner(int fd, std::size_t chunk = std::size_t{1} << 20);

  // The first character of the next value or token after white space, 0 at the end of input.
  char Peek();
  // Consumes the character `c` (after white space), else fails.
  bool Expect(char c);

  // Members of an object: BeginObject, then NextMember until false (the closing brace, or a
  // failure). The key comes out raw, as its UTF-8 bytes.
  bool BeginObject() { return Open('{'); }
  bool NextMember(std::string* key);
  // Elements of an array alike: BeginArray, then NextElement until false.
  bool BeginArray() { return Open('['); }
  bool NextElement();

  bool ReadString(std::string* out);
  // A number; `integer` when it has neither fraction nor exponent, then `value` is the
  // integer's nearest double (and `integerValue` the integer itself).
  struct Number {
    double value = 0;
    bool integer = false;
    long long integerValue = 0;
  };
  bool ReadNumber(Number* out);
  bool ReadNull();
  // Skips one value of any kind.
  bool SkipValue();

  void Fail() { failed_ = true; }
  bool failed() const { return failed_; }
  // Bytes consumed so far.
  std::uint64_t offset() const { return consumedBefore_ + pos_; }

 private:
  bool Refill();
  bool Open(char c);
  bool ReadWord(const char* word);
  int Get() {
    if (pos_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
  }
  void SkipSpace();
  bool ReadHex4(unsigned* out);

  int fd_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumedBefore_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  std::vector<bool> first_;  // per open object or array: no member or element read yet
};

}  // namespace convert::gis
