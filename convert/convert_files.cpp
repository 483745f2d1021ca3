/*
 * Carries out one conversion between an IDT file and its text, to a file or to a stream. Both
 * entry points refuse Direction::None, resolve the input name, read the whole input within a size
 * bound and parse it from memory through Convert. ConvertFiles opens the output only after the
 * input has been read, and commits it only after the conversion has succeeded.
 */
#include "convert/convert_files.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "convert/atomic_stream.h"
#include "core/idt_format.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/same_file.h"

namespace convert {

namespace fs = std::filesystem;

namespace {

// Sets openFailed besides the message, so that a caller can tell a file that could not be opened
// or read from one whose contents failed to convert.
Outcome OpenFailure(std::string message) {
  Outcome r = Outcome::Fail(std::move(message));
  r.openFailed = true;
  return r;
}

}  // namespace

FileNames CompleteNames(const std::string& idtIn, const std::string& txtIn) {
  std::string idt = idtIn;
  std::string txt = txtIn;
  if (txt.empty()) txt = core::SplitPath(idt).name + ".TXT";
  if (core::SplitPath(idt).extension.empty()) idt += ".IDT";
  if (core::SplitPath(txt).extension.empty()) txt += ".TXT";
  return {core::ExpandPath(idt), core::ExpandPath(txt)};
}

std::string OtherName(const std::string& path, const std::string& extension) {
  return core::SplitPath(path).name + extension;
}

namespace {

// The whole input, of at most maxBytes; a failure with its message when it cannot be read.
Outcome ReadInput(const std::string& from, std::uintmax_t maxBytes, std::string* bytes) {
  std::error_code ec;
  // With the error code the test does not throw; a path that cannot be examined counts as no
  // folder and goes on to the checks below.
  if (fs::is_directory(from, ec)) return OpenFailure("フォルダです: " + from);
  if (platform::CheckInputFile(from) == platform::InputCheck::NotRegular)
    return OpenFailure("通常のファイルではありません: " + from);
  // Tested before reading, so that a file known to be oversized is not loaded. When the size
  // cannot be told, the read itself decides.
  if (const std::uintmax_t size = fs::file_size(from, ec); !ec && size > maxBytes)
    return OpenFailure("地図のファイルにしては大きすぎます (" + std::to_string(maxBytes) + " バイトまで): " + from);
  // Read whole through the open that refuses a FIFO or device without waiting on it.
  std::optional<std::string> read = platform::ReadFileBytes(from);
  if (!read) return OpenFailure("開けません: " + from);
  *bytes = std::move(*read);
  return Outcome{};
}

Outcome Convert(Direction direction, std::istream& in, std::ostream& out) {
  return direction == Direction::IdtToTxt ? IdtToText(in, out) : TextToIdt(in, out);
}

std::uintmax_t InputBound(Direction direction) {
  return direction == Direction::IdtToTxt ? core::MaxMapFileBytes : core::MaxMapTextBytes;
}

}  // namespace

Outcome ConvertToStream(Direction direction, const std::string& inputPath, std::ostream& out) {
  if (direction == Direction::None) return Outcome::Fail("変換の向きが選ばれていません");
  std::string bytes;
  if (Outcome r = ReadInput(platform::ExistingPath(inputPath), InputBound(direction), &bytes); !r.ok) return r;
  std::istringstream in(std::move(bytes));
  Outcome result = Convert(direction, in, out);
  // Flushed before the test, because an error in buffered output shows in the stream's state only
  // once the buffer is written.
  out.flush();
  if (result.ok && !out) return Outcome::Fail("書き込みに失敗しました: 標準出力");
  return result;
}

Outcome ConvertFiles(Direction direction, const std::string& idtPath, const std::string& txtPath) {
  if (direction == Direction::None) return Outcome::Fail("変換の向きが選ばれていません");
  const bool toText = direction == Direction::IdtToTxt;
  // Files made on DOS carry upper-case names: a missing name is matched regardless of case.
  const std::string from = platform::ExistingPath(toText ? idtPath : txtPath);
  const std::string& to = toText ? txtPath : idtPath;
  // Compared after ExistingPath, since the name matched regardless of case may turn out to be the
  // output itself.
  if (platform::SameFile(from, to)) return Outcome::Fail("入力と出力が同じファイルです: " + to);

  std::string bytes;
  if (Outcome r = ReadInput(from, InputBound(direction), &bytes); !r.ok) return r;
  std::istringstream in(std::move(bytes));
  AtomicOutput out(to);
  if (!out.ok()) return OpenFailure("作れません: " + to + ": " + out.Reason());
  Outcome result = Convert(direction, in, out.stream());
  if (!result.ok) return result;
  if (!out.Commit()) return Outcome::Fail("書き込みに失敗しました: " + to + ": " + out.Reason());
  return result;
}

}  // namespace convert
