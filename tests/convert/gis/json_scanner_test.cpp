/*
 * Drives the JSON scanner over short texts served through a pipe, with chunk sizes down to one
 * byte so that tokens are split between reads. Valid texts are pulled piece by piece with Begin,
 * Next and Read calls, and the values are compared with those of the C library or with known
 * bytes. A false return may mean the end or an error, so the tests ask failed() to tell them
 * apart.
 */
#include "convert/gis/json_scanner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

using convert::gis::JsonScanner;

namespace {

// A pipe holding `text`, closed for writing: the scanner reads it as it would a file.
class Input {
 public:
  explicit Input(const std::string& text) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // The whole text is written before anything reads it, so it must fit into the pipe's buffer; a
    // longer one would block here.
    EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    fd_ = fds[0];
  }
  ~Input() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

TEST(JsonScannerTest, NumbersAreTheNearestDoubleAtEveryChunkSize) {
  const char* numbers[] = {"0.1", "-0.0", "139.7698100000001", "2.2250738585072014e-308", "1.7976931348623157e308",
                           "4.9406564584124654e-324", "9007199254740993", "-9223372036854775808", "1E+2", "123.456e-2"};
  for (std::size_t chunk : {1, 3, 4096}) {
    for (const char* text : numbers) {
      SCOPED_TRACE(std::string(text) + " in chunks of " + std::to_string(chunk));
      Input in(std::string("[") + text + "]");
      JsonScanner s(in.fd(), chunk);
      JsonScanner::Number n;
      ASSERT_TRUE(s.BeginArray() && s.NextElement() && s.ReadNumber(&n));
      const std::string t = text;
      // A fraction or an exponent makes a number real even when its value is whole, as in 1E+2.
      EXPECT_EQ(n.integer, t.find_first_of(".eE") == std::string::npos);
      if (n.integer) {
        EXPECT_EQ(n.integerValue, std::strtoll(text, nullptr, 10));
        // For 9007199254740993, which is 2^53 + 1, integerValue keeps every digit while value is
        // rounded to 9007199254740992.
        EXPECT_EQ(n.value, static_cast<double>(n.integerValue));
      } else {
        EXPECT_EQ(n.value, std::strtod(text, nullptr));
        // -0.0 equals 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(n.value), std::signbit(std::strtod(text, nullptr)));
      }
      EXPECT_FALSE(s.NextElement());
      EXPECT_FALSE(s.failed());
      EXPECT_EQ(s.Peek(), 0);
    }
  }
}

TEST(JsonScannerTest, EscapesBecomeUtf8AtEveryChunkSize) {
  for (std::size_t chunk : {1, 2, 5, 4096}) {
    SCOPED_TRACE(chunk);
    Input in(R"({"k\u00e9y" : "a\"\\\/\b\f\n\r\t\u6771\uD83D\uDE00\u0041z"})");
    JsonScanner s(in.fd(), chunk);
    std::string key, value;
    ASSERT_TRUE(s.BeginObject() && s.NextMember(&key) && s.ReadString(&value));
    EXPECT_EQ(key, "k\xC3\xA9y");
    // The literal is split before "Az" because the A would otherwise be read as another hex digit
    // of \x80.
    EXPECT_EQ(value, "a\"\\/\b\f\n\r\t\xE6\x9D\xB1\xF0\x9F\x98\x80" "Az");
    EXPECT_FALSE(s.NextMember(&key));
    EXPECT_FALSE(s.failed());
  }
}

TEST(JsonScannerTest, SkipsNestedValues) {
  Input in(R"([{"a":[1,{"b":null}],"c":true}, false, "x", -1.5e3, [[]], {}] 7)");
  JsonScanner s(in.fd(), 3);
  int elements = 0;
  ASSERT_TRUE(s.BeginArray());
  while (s.NextElement()) {
    ASSERT_TRUE(s.SkipValue());
    ++elements;
  }
  EXPECT_FALSE(s.failed());
  EXPECT_EQ(elements, 6);
  // Skipping must stop exactly at the closing bracket, leaving the 7 behind it to be seen.
  EXPECT_EQ(s.Peek(), '7');
}

TEST(JsonScannerTest, FailsOnMalformedText) {
  const char* texts[] = {
      "[1,]", "[,1]", "[1 2]", "{\"a\"}", "{\"a\":1,}", "{a:1}", "[01]", "[1.]", "[.5]", "[-]", "[1e]", "[+1]",
      "[nul]", "[nullx]", "[\"a]", "[\"\\ud800\"]", "[\"\\udc00\"]", "[\"\\ud800\\u0041\"]", "[\"\\x\"]",
      "[\"\\u12g4\"]", "[\"a\nb\"]", "[1", "{\"a\":1", "[Infinity]", "[NaN]", "[1e999]",
      "[99999999999999999999]", "[0.00000000000000000000000000000000000000000000001234]",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Input in(text);
    JsonScanner s(in.fd(), 2);
    // The return value is left aside; the error must be found even when the value is merely
    // skipped, as with the overflowing 1e999.
    s.SkipValue();
    EXPECT_TRUE(s.failed());
  }
  // Deep nesting stops at a limit instead of the stack.
  Input deep(std::string(1000, '['));
  JsonScanner s(deep.fd());
  s.SkipValue();
  EXPECT_TRUE(s.failed());
}
