/*
 * Walks the index entry by entry and compares each with the record header it points at in the .shp
 * file. Both files are opened once, the entries are read in one block, and only eight bytes per
 * record are read from the .shp. The first disagreement ends the walk with a failure; a missing
 * index counts as success.
 */
#include "convert/gis/shape_index.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/text_utils.h"
#include "platform/regular_file.h"

namespace convert::gis {
namespace {

constexpr std::int64_t kHeaderBytes = 100;
constexpr std::int64_t kEntryBytes = 8;

// Each byte is widened before the shift, so a high top byte cannot overflow a signed int.
std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The index beside the file: the same name with ".shx" in any letter case; empty when none.
std::string IndexOf(const std::string& shpPath) {
  namespace fs = std::filesystem;
  const fs::path shp(shpPath);
  const std::string wanted = core::AsciiUpper(shp.stem().string() + ".shx");
  std::error_code ec;
  for (fs::directory_iterator it(shp.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (core::AsciiUpper(it->path().filename().string()) == wanted) return it->path().string();
  }
  return {};
}

// A short read counts as a failure, just like an error.
bool ReadAt(int fd, std::int64_t at, unsigned char* out, std::size_t size) {
  return ::pread(fd, out, size, at) == static_cast<ssize_t>(size);
}

class Descriptor {
 public:
  explicit Descriptor(const std::string& path) : fd_(platform::OpenRegularFile(path)) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  std::int64_t Size() const {
    struct stat st {};
    // The -1 makes the later length checks fail, so a failed fstat needs no test of its own.
    return ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
  }

 private:
  int fd_;
};

}  // namespace

Outcome CheckShapeIndex(const std::string& shpPath) {
  const std::string shxPath = IndexOf(shpPath);
  if (shxPath.empty()) return {};
  const Descriptor shp(shpPath), shx(shxPath);
  if (shp.fd() < 0 || shx.fd() < 0) return Outcome::Fail("Shapefile を開けません: " + shpPath);
  const std::int64_t shpSize = shp.Size(), shxSize = shx.Size();
  // The part after the header must be whole entries: 124 bytes hold three, 126 are refused.
  if (shxSize < kHeaderBytes || (shxSize - kHeaderBytes) % kEntryBytes != 0)
    return Outcome::Fail("索引ファイル (.shx) の長さが合いません: " + shxPath);
  const std::string mismatch = "索引ファイル (.shx) がレコードと合いません (";
  std::int64_t end = kHeaderBytes;  // where the previous record ended
  std::vector<unsigned char> entries(static_cast<std::size_t>(shxSize - kHeaderBytes));
  if (!entries.empty() && !ReadAt(shx.fd(), kHeaderBytes, entries.data(), entries.size()))
    return Outcome::Fail("索引ファイル (.shx) を読めません: " + shxPath);
  const std::int64_t count = (shxSize - kHeaderBytes) / kEntryBytes;
  for (std::int64_t i = 0; i < count; ++i) {
    // Offsets and lengths are stored in 16-bit words, so a stored 50 means byte 100. Widening to
    // 64 bits before doubling keeps large values from wrapping.
    const std::int64_t offset = std::int64_t{BigEndian(&entries[i * kEntryBytes])} * 2;
    const std::int64_t length = std::int64_t{BigEndian(&entries[i * kEntryBytes + 4])} * 2;
    const std::string which = mismatch + std::to_string(i + 1) + " 番目の索引): " + shxPath;
    // Records follow each other without overlapping, each inside the file.
    if (offset < end || offset + 8 + length > shpSize) return Outcome::Fail(which);
    unsigned char header[8];
    if (!ReadAt(shp.fd(), offset, header, sizeof header)) return Outcome::Fail(which);
    // Record numbers start at 1. The header's length leaves out the header's own eight bytes, as
    // the index entry's does.
    if (BigEndian(header) != static_cast<std::uint32_t>(i + 1) || std::int64_t{BigEndian(header + 4)} * 2 != length)
      return Outcome::Fail(which);
    // A record at 100 with 40 bytes of content ends at 148, so the next entry must point at 148 or
    // later; a gap is allowed.
    end = offset + 8 + length;
  }
  return {};
}

}  // namespace convert::gis
