/*
 * Turns the bytes of a comma- or tab-separated table into rows of Shift-JIS cells. ReadTableFile
 * loads a file up to the size cap, may refuse it by its line count, and hands the bytes to
 * ReadTable. That function settles the encoding, converts the whole text to Shift-JIS, picks the
 * separator in a first scan and splits the cells in a second, tracking quotes. Faults come back as
 * a result built by Failure, with a line and offset where the fault has a place.
 */
#include "data/table_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/regular_file.h"
#include "platform/text_codec.h"

namespace data {
namespace {

// Cell returns a reference, so its blank answer must be an object that outlives the call.
const std::string kEmpty;

using platform::IsUtf8Text;

std::size_t LineAt(std::string_view s, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count(s.begin(), s.begin() + std::min(offset, s.size()), '\n'));
}

// UTF-16 (as spreadsheets save "Unicode text") to UTF-8; a problem text, or "" when whole.
// *out holds what was decoded before a problem, for its line.
std::string Utf16ToUtf8(std::string_view s, bool bigEndian, std::string* out) {
  // An even length is what lets unit(i) read the byte at i + 1 unchecked in the loop.
  if (s.size() % 2 != 0) return "UTF-16 の表が途中で切れています";
  out->reserve(s.size() * 3 / 2);
  auto unit = [&](std::size_t i) -> char32_t {
    const unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    return bigEndian ? (a << 8) | b : (b << 8) | a;
  };
  for (std::size_t i = 0; i < s.size(); i += 2) {
    char32_t c = unit(i);
    if (c == 0) return "表ではありません (" + std::to_string(LineAt(*out, out->size())) + " 行目に NUL があります)";
    if (c >= 0xD800 && c <= 0xDBFF && i + 2 < s.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      // The pair D83D DE00 gives 10000h + (3Dh << 10) + 200h = 1F600h; the extra step of i skips
      // its second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return "UTF-16 の表に壊れた文字があります";
    }
    platform::AppendUtf8(c, out);
  }
  return std::string();
}

// Offset of the start of 1-based line `line` in s.
std::size_t LineStart(std::string_view s, std::size_t line) {
  std::size_t pos = 0;
  for (std::size_t l = 1; l < line && pos < s.size(); ++l) {
    std::size_t nl = s.find('\n', pos);
    if (nl == std::string_view::npos) return s.size();
    pos = nl + 1;
  }
  return pos;
}

TableReadResult Failure(std::string message, std::string_view input, std::size_t offset) {
  TableReadResult r;
  r.message = std::move(message);
  r.offset = offset;
  r.line = input.empty() ? 0 : LineAt(input, offset);
  return r;
}

// Runs before the separator is known, so a comma counts as a cell start here. One tab outside
// quotes settles the answer; commas elsewhere then become plain cell text.
bool HasTabOutsideQuotes(const std::string& s) {
  bool quoted = false, cellStart = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < s.size() && s[i + 1] == '"') ++i;  // a doubled quote stays inside
        else quoted = false;
      }
      continue;
    }
    if (c == '\t') return true;
    if (c == '"' && cellStart) quoted = true;
    cellStart = c == ',' || c == '\r' || c == '\n';
  }
  return false;
}

}  // namespace

std::size_t Table::Columns() const {
  std::size_t n = 0;
  for (const auto& row : rows) n = std::max(n, row.size());
  return n;
}

const std::string& Table::Cell(std::size_t row, std::size_t column) const {
  // Zero is tested before the subtraction, which would wrap, and row before rows[row - 1] is
  // touched.
  if (row < 1 || row > rows.size() || column < 1 || column > rows[row - 1].size()) return kEmpty;
  return rows[row - 1][column - 1];
}

TableReadResult ReadTable(std::string_view input, TableEncoding encoding) {
  if (input.size() > MaxTableBytes)
    return Failure("表が大きすぎます (" + std::to_string(input.size() / (1024 * 1024)) + " MB)。読める表は " +
                       std::to_string(MaxTableBytes / (1024 * 1024)) + " MB までです",
                   {}, 0);
  // While only a mark is skipped, body stays a view into input, so the distance between their data
  // pointers converts positions back: after a 3-byte UTF-8 mark, index 10 of body is offset 13 of
  // input.
  std::string_view body = input;
  bool utf8 = false;
  const bool utf16 = encoding == TableEncoding::Detect && body.size() >= 2 &&
                     ((body[0] == '\xFF' && body[1] == '\xFE') || (body[0] == '\xFE' && body[1] == '\xFF'));
  std::string decoded;  // a UTF-16 text as UTF-8
  if (encoding == TableEncoding::Detect) {
    if (utf16) {
      std::string problem = Utf16ToUtf8(body.substr(2), body[0] == '\xFE', &decoded);
      if (!problem.empty()) {
        TableReadResult bad = Failure(problem, {}, 0);
        bad.line = LineAt(decoded, decoded.size());
        return bad;
      }
      // From here body points into decoded, so its distance to input means nothing; later steps
      // test utf16 for that reason.
      body = decoded;
      utf8 = true;
    } else if (body.substr(0, 3) == "\xEF\xBB\xBF") {
      body.remove_prefix(3);
      utf8 = true;
    }
  }
  // (A UTF-16 text had its NUL characters refused while it was decoded.)
  if (std::size_t nul = utf16 ? std::string_view::npos : body.find('\0'); nul != std::string_view::npos) {
    const std::size_t at = nul + (body.data() - input.data());
    return Failure("表ではありません (" + std::to_string(LineAt(input, at)) + " 行目に NUL があります)", input, at);
  }
  if (encoding == TableEncoding::Detect && !utf8) utf8 = IsUtf8Text(body);
  const std::string text = utf8 ? platform::Utf8ToSjis(std::string(body)) : std::string(body);

  TableReadResult result;
  Table& t = result.table;
  t.utf8 = utf8;
  t.separator = HasTabOutsideQuotes(text) ? '\t' : ',';
  const char sep = t.separator;
  std::vector<std::string> row;
  std::string cell;
  std::size_t line = 1, quoteLine = 0;
  bool quoted = false, cellStart = true;
  const std::size_t n = text.size();
  // Testing single bytes works in Shift-JIS because the second bytes of its characters start at
  // 40h, above the quote, comma, tab and line breaks.
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < n && text[i + 1] == '"') {
          cell.push_back('"');
          ++i;
        } else {
          // cellStart stays false after the closing quote, so following text joins the cell: "ab"c
          // gives abc, and a further quote there is literal.
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        cell.push_back(c);
      }
      continue;
    }
    if (c == '"' && cellStart) {
      quoted = true;
      quoteLine = line;
      cellStart = false;
      continue;
    }
    if (c == sep) {
      row.push_back(std::move(cell));
      cell.clear();
      cellStart = true;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      ++line;
      row.push_back(std::move(cell));
      cell.clear();
      t.rows.push_back(std::move(row));
      row.clear();
      cellStart = true;
      continue;
    }
    cell.push_back(c);
    cellStart = false;
  }
  if (quoted) {
    // Conversion keeps the line breaks: the line of the quote is found in the input (in the
    // decoded text of a UTF-16 input, whose offsets are not reported).
    const std::size_t at =
        utf16 ? 0 : LineStart(body, quoteLine) + static_cast<std::size_t>(body.data() - input.data());
    return Failure("引用符 (\") が閉じていません (" + std::to_string(quoteLine) + " 行目から)", input, at);
  }
  // Takes the last row when no line break ended it. The text "a," without a break gives two cells,
  // the second empty, while a text ending in a break adds no row.
  if (!cellStart || !cell.empty() || !row.empty()) {
    row.push_back(std::move(cell));
    t.rows.push_back(std::move(row));
  }
  // Blank rows are dropped only from the end, so those in between still count in the row numbers.
  auto blank = [](const std::vector<std::string>& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& s) {
      return s.find_first_not_of(" \t") == std::string::npos;
    });
  };
  while (!t.rows.empty() && blank(t.rows.back())) t.rows.pop_back();
  if (t.rows.empty()) return Failure("表が空です", {}, 0);
  result.ok = true;
  return result;
}

namespace {

// The lines of a text: line feeds counted as characters (two-byte ones in UTF-16), plus a last
// line without one.
std::size_t LineCount(std::string_view bytes) {
  const bool little = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
  const bool big = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
  std::size_t lines = 0;
  if (little || big) {
    // Both bytes of an aligned unit are tested, so a 0Ah byte that is half of another character,
    // as in U+4E0A, is not counted.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      lines += little ? (bytes[i] == '\n' && bytes[i + 1] == '\0') : (bytes[i] == '\0' && bytes[i + 1] == '\n');
    }
  } else {
    lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  }
  return lines + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

}  // namespace

TableReadResult ReadTableFile(const std::string& nativePath, std::size_t maxLines) {
  const int fd = platform::OpenRegularFile(nativePath);
  if (fd < 0) return Failure("ファイルを開けません", {}, 0);
  std::string bytes;
  char buffer[65536];
  // Passing the cap ends the loop, so a huge file costs at most one buffer beyond it.
  while (bytes.size() <= MaxTableBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return Failure("ファイルを読めません", {}, 0);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (bytes.size() > MaxTableBytes)
    return Failure("表が大きすぎます。読める表は " + std::to_string(MaxTableBytes / (1024 * 1024)) + " MB までです", {}, 0);
  if (maxLines > 0) {
    // Counted on the raw bytes, before any conversion, so line breaks inside quoted cells count
    // too.
    if (const std::size_t lines = LineCount(bytes); lines > maxLines)
      return Failure("表の行が多すぎます (" + std::to_string(lines) + " 行)。照合できる表は " +
                         std::to_string(maxLines) + " 行までです",
                     {}, 0);
  }
  return ReadTable(bytes);
}

}  // namespace data
