#include "core/idt_file.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "core/idt_area_line.h"
#include "core/idt_format.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace core {

std::string MapFilePath(const Workspace& ws, const std::string& name) {
  return platform::ExistingPath(platform::IsAbsolute(name) ? name : ws.ProgramDir + name);
}

std::string MapNameForFile(const Workspace& ws, const std::string& map) {
  if (!platform::IsAbsolute(map)) return map;
  if (map.compare(0, ws.ProgramDir.size(), ws.ProgramDir) == 0) return map.substr(ws.ProgramDir.size());
  return map;
}

namespace {

// Reads the header of an IDT file chunk by chunk and finds its "@STARTOFPOINTS" line. Every
// byte is looked at once, so a large file that is no map costs one pass, not one per chunk.
class HeaderFile {
 public:
  HeaderFile(const std::string& nativePath, std::size_t chunkBytes)
      : path_(nativePath), chunk_(chunkBytes == 0 ? 1 : chunkBytes) {}
  ~HeaderFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeaderFile(const HeaderFile&) = delete;
  HeaderFile& operator=(const HeaderFile&) = delete;

  bool Open() {
    fd_ = platform::OpenRegularFile(path_);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return false;
    size = static_cast<std::size_t>(st.st_size);
    return true;
  }

  // Reads into `into` until it is full or the file ends; the count read.
  std::size_t Read(char* into, std::size_t want) {
    std::size_t done = 0;
    while (done < want) {
      ssize_t got = ::read(fd_, into + done, want - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

  // Reads into pieces[0..count) in turn until they are full or the file ends; the count read.
  std::size_t Read(iovec* pieces, int count) {
    std::size_t done = 0;
    while (count > 0) {
      ssize_t got = ::readv(fd_, pieces, std::min(count, IOV_MAX));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
      // Past the pieces now full; the first one left may be part full.
      std::size_t left = static_cast<std::size_t>(got);
      while (count > 0 && left >= pieces->iov_len) {
        left -= pieces->iov_len;
        ++pieces;
        --count;
      }
      if (count > 0) {
        pieces->iov_base = static_cast<char*>(pieces->iov_base) + left;
        pieces->iov_len -= left;
      }
    }
    return done;
  }

  // Appends the next chunk to head; true once the header is complete or the file has ended.
  bool ReadChunk() {
    std::size_t old = head.size();
    head.resize(old + chunk_);
    std::size_t got = Read(&head[old], chunk_);
    head.resize(old + got);
    atEnd = got == 0 || head.size() >= size;
    Scan();
    return complete || atEnd;
  }

  std::string head;   // the bytes read so far
  std::size_t size = 0;
  bool atEnd = false;
  bool complete = false;  // the "@STARTOFPOINTS" line is in head
  std::size_t headerEnd = 0;  // byte after that line

 private:
  // Only a line whose first byte that is no blank is an "@" can be the "@STARTOFPOINTS" line,
  // so the search goes from "@" to "@" and looks at the line of each; the comment line is
  // never a directive. Every search resumes where the last one stopped: one pass in all.
  void Scan() {
    std::string_view h(head);
    if (!pastFirstLine_) {
      std::size_t nl = h.find('\n', searched_);
      if (nl == std::string_view::npos) {
        searched_ = h.size();
        return;
      }
      pastFirstLine_ = true;
      searched_ = lineStart_ = nl + 1;
    }
    while (!complete) {
      std::size_t at = h.find('@', searched_);
      // The line of the "@" (or of the end of what is read) begins after the last line end
      // before it.
      std::size_t upTo = at == std::string_view::npos ? h.size() : at;
      for (std::size_t k = upTo; k > searched_; --k) {
        if (h[k - 1] == '\n') {
          lineStart_ = k;
          break;
        }
      }
      if (at == std::string_view::npos) {
        searched_ = h.size();
        return;
      }
      std::size_t end = h.find('\n', std::max(at, endSearched_));
      if (end == std::string_view::npos && !atEnd) {
        searched_ = at;  // the rest of this line is still to come
        endSearched_ = h.size();
        return;
      }
      std::size_t next = end == std::string_view::npos ? h.size() : end + 1;
      std::string_view line;
      LineReader(h.substr(lineStart_, next - lineStart_)).Next(&line);
      if (IsStartOfPoints(line)) {
        complete = true;
        headerEnd = next;
        return;
      }
      searched_ = lineStart_ = next;
    }
  }

  std::string path_;
  std::size_t chunk_;
  int fd_ = -1;
  std::size_t lineStart_ = 0;    // start of the line that holds searched_
  std::size_t searched_ = 0;     // bytes before it are looked at
  std::size_t endSearched_ = 0;  // no line end from the waiting "@" up to here
  bool pastFirstLine_ = false;
};

}  // namespace

namespace {

// The code of an area line read from bytes[start...]; a line cut at 255 bytes gives none, since
// its comment may have lost digits.
std::string_view CodeOfLine(std::string_view bytes, std::size_t start, const HeaderFields& h, std::string_view line) {
  std::string_view code = AreaCodeOf(h.comment);
  if (code.empty()) return code;
  std::size_t after = start + line.size();
  bool whole = after >= bytes.size() || bytes[after] == '\n' ||
               (bytes[after] == '\r' && (after + 1 == bytes.size() || bytes[after + 1] == '\n'));
  return whole ? code : std::string_view();
}

}  // namespace

AreaListRead ParseAreaNames(const Workspace& ws, std::string_view bytes) {
  AreaListRead read;
  AreaList& list = read.list;
  LineReader lines(bytes);
  std::string_view line;
  read.message = "@STARTOFPOINTS の行がありません";
  read.position = bytes.size();
  if (!lines.Next(&line)) return read;
  list.Comment.assign(line.data(), line.size());
  list.MapResolution = ws.DataMapResolution;
  int longest = 0;
  std::size_t tooMany = std::string_view::npos;  // where the first area past the limit begins
  for (;;) {
    std::size_t start = lines.Position();
    if (!lines.Next(&line)) return read;  // ended before "@STARTOFPOINTS"
    HeaderFields h = SplitHeaderFields(line);
    if (h.kind == HeaderKind::StartOfPoints) break;
    if (h.kind == HeaderKind::Resolution) {
      XY r = ParsePair(h.value);
      list.MapResolution = {r.x, r.y};
    } else if (h.kind == HeaderKind::Area) {
      if (list.Names.size() >= static_cast<std::size_t>(MaxAreas)) {
        if (tooMany == std::string_view::npos) tooMany = start;
      } else {
        list.Names.emplace_back(CutBytesView(h.key, AreaNameBytes));
        list.Codes.emplace_back(CodeOfLine(bytes, start, h, line));
        longest = std::max(longest, static_cast<int>(list.Names.back().size()));
      }
    }
  }
  if (tooMany != std::string_view::npos) {
    read.message = "区域が " + std::to_string(MaxAreas) + " を超えています";
    read.position = tooMany;
    return read;
  }
  list.LongestName = static_cast<std::int16_t>(longest);
  read.ok = true;
  read.message.clear();
  read.position = 0;
  return read;
}

namespace {

// Opens a map file for reading; false with the failure filled in when it cannot be read.
template <typename Read>
bool OpenMapFile(HeaderFile& file, Read* read) {
  if (!file.Open()) {
    read->message = "ファイルを開けません";
    return false;
  }
  if (file.size > MaxMapFileBytes) {
    read->message = "地図ファイルとしては大きすぎます (" + std::to_string(file.size) + " バイト)";
    return false;
  }
  return true;
}

}  // namespace

AreaListRead ReadAreaNames(const Workspace& ws, const std::string& name, std::size_t chunkBytes) {
  // The area list never needs the point data, so only the header is read.
  HeaderFile file(MapFilePath(ws, name), chunkBytes);
  AreaListRead read;
  if (!OpenMapFile(file, &read)) return read;
  while (!file.ReadChunk()) {
  }
  return ParseAreaNames(ws, file.head);
}

bool ReadAreaList(Workspace& ws, const std::string& name) {
  AreaListRead read = ReadAreaNames(ws, name);
  if (read.ok) AcceptAreaList(ws, std::move(read.list));
  return read.ok;
}

namespace {

static_assert(sizeof(MapPoint) == 4, "a point is stored as the file's 4-byte record");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "point records are copied as little-endian bytes"
#endif

// True when a "@STARTOFPOINTS" line follows the comment line.
bool HasWholeHeader(std::string_view bytes) {
  LineReader lines(bytes);
  std::string_view line;
  if (!lines.Next(&line)) return false;
  while (lines.Next(&line)) {
    if (IsStartOfPoints(line)) return true;
  }
  return false;
}

// The name, code and label positions of the next area.
void StoreArea(LoadedMap& map, std::string_view key, std::string_view code, const XY* positions, int count) {
  MapAreaRecord& area = map.Areas.emplace_back();
  std::string_view name = CutBytesView(key, AreaNameBytes);
  area.Name.assign(name.data(), name.size());
  area.Code.assign(code.data(), code.size());
  for (int k = 0; k < count; ++k) area.LabelPositions[k] = {positions[k].x, positions[k].y};
  area.LabelPositions[count] = {0, 0};
}

// A map with the workspace's resolution and legend anchor, which a file without those
// directives keeps.
MapFileRead StartMap(const Workspace& ws) {
  MapFileRead read;
  read.map.MapResolution = ws.MapResolution;
  read.map.IndexPosition = ws.IndexPosition;
  read.map.Areas.reserve(256);
  read.map.Areas.emplace_back();  // slot 0
  return read;
}

bool NoStartOfPoints(MapFileRead* read, std::size_t size) {
  read->message = "@STARTOFPOINTS の行がありません";
  read->position = size;
  return false;
}

// Reads the header, which the caller has made sure is whole (HasWholeHeader), into read->map;
// *start is where the point data begins (the first 0 byte after the header).
bool ParseMapHeader(std::string_view bytes, std::size_t* start, MapFileRead* read) {
  LoadedMap& map = read->map;
  LineReader first(bytes);
  std::string_view line;  // views into bytes: no line is copied
  if (!first.Next(&line)) return NoStartOfPoints(read, bytes.size());
  std::size_t pos = first.Position();
  std::size_t tooMany = std::string_view::npos;  // where the first area past the limit begins
  auto area = [&](std::size_t lineStart) {
    if (map.Areas.size() <= static_cast<std::size_t>(MaxAreas)) return true;
    if (tooMany == std::string_view::npos) tooMany = lineStart;
    return false;
  };
  for (;;) {
    // The plain area lines are read in one walk; every other line by the general split.
    AreaLine plain;
    std::size_t next = ScanAreaLine(bytes, pos, &plain);
    if (next != std::string_view::npos) {
      if (area(pos)) StoreArea(map, plain.name, plain.code, plain.positions, plain.count);
      pos = next;
      continue;
    }
    LineReader lines(bytes.substr(pos));
    if (!lines.Next(&line)) return NoStartOfPoints(read, bytes.size());
    std::size_t lineStart = pos;
    pos += lines.Position();
    HeaderFields h = SplitHeaderFields(line);
    if (h.kind == HeaderKind::StartOfPoints) break;
    if (h.kind == HeaderKind::IndexPosition) {
      XY p = ParsePair(h.value);
      map.IndexPosition = {p.x, p.y};
    } else if (h.kind == HeaderKind::Resolution) {
      XY r = ParsePair(h.value);
      map.MapResolution = {r.x, r.y};
    } else if (h.kind == HeaderKind::Area && area(lineStart)) {
      XY positions[MaxLabelPositions];
      StoreArea(map, h.key, CodeOfLine(bytes, lineStart, h, line), positions, ParseLabelPositions(h.value, positions));
    }
  }
  if (tooMany != std::string_view::npos) {
    read->message = "区域が " + std::to_string(MaxAreas) + " を超えています";
    read->position = tooMany;
    return false;
  }
  map.AreaCount = static_cast<std::int16_t>(map.Areas.size() - 1);
  std::size_t s = pos;
  while (s < bytes.size() && bytes[s] != '\0') ++s;
  *start = s;
  return true;
}

// Sizes the point store for n records (plus a closing separator). Blocks made here are left
// unset: the caller writes the records into them and then calls ClearUnsetFrom.
bool PreparePoints(MapFileRead* read, std::size_t n, std::size_t start) {
  LoadedMap& map = read->map;
  read->position = start;
  if (n + 1 > static_cast<std::size_t>(PointsPerBlock) * MaxPointBlocks) {
    read->message = "点が多すぎます (" + std::to_string(n) + " 点、" +
                    std::to_string(PointsPerBlock * MaxPointBlocks - 1) + " 点まで)";
    return false;
  }
  if (!map.Points.ReserveUnset(static_cast<std::int32_t>(n))) {
    read->message = "点を入れるメモリが足りません";
    return false;
  }
  map.LastPoint = static_cast<std::int32_t>(n) - 1;
  return true;
}

// Clears what the reader left unwritten of the blocks PreparePoints made, however it ends.
class UnsetBlocks {
 public:
  explicit UnsetBlocks(PointStore& points) : points_(points) {}
  ~UnsetBlocks() { points_.ClearUnsetFrom(written); }
  UnsetBlocks(const UnsetBlocks&) = delete;
  UnsetBlocks& operator=(const UnsetBlocks&) = delete;
  std::size_t written = 0;  // bytes of point records written from point 0 on

 private:
  PointStore& points_;
};

// Copies record bytes into the store from byte offset `at` of the point data on.
void CopyRecordBytes(PointStore& points, std::size_t at, const char* data, std::size_t size) {
  constexpr std::size_t kBlockBytes = static_cast<std::size_t>(PointsPerBlock) * 4;
  while (size > 0) {
    std::size_t block = at / kBlockBytes, offset = at % kBlockBytes;
    std::size_t chunk = std::min(size, kBlockBytes - offset);
    std::memcpy(reinterpret_cast<char*>(points.BlockData(static_cast<int>(block))) + offset, data, chunk);
    at += chunk;
    data += chunk;
    size -= chunk;
  }
}

void ClosePoints(LoadedMap& map) {
  if (map.LastPoint >= 0 && map.Points[map.LastPoint].x > 0) {
    ++map.LastPoint;
    map.Points[map.LastPoint] = {0, 0};
  }
}


// A failed read holds no map: its message and position are all it says.
MapFileRead Failed(MapFileRead&& read) {
  MapFileRead failed;
  failed.message = std::move(read.message);
  failed.position = read.position;
  return failed;
}

}  // namespace

MapFileRead ParseMapFile(const Workspace& ws, std::string_view bytes) {
  MapFileRead read = StartMap(ws);
  if (!HasWholeHeader(bytes)) {
    NoStartOfPoints(&read, bytes.size());
    return Failed(std::move(read));
  }
  std::size_t start = 0;
  if (!ParseMapHeader(bytes, &start, &read)) return Failed(std::move(read));
  std::size_t n = (bytes.size() - start) / 4;
  {
    UnsetBlocks unset(read.map.Points);
    if (!PreparePoints(&read, n, start)) return Failed(std::move(read));
    CopyRecordBytes(read.map.Points, 0, bytes.data() + start, n * 4);
    unset.written = n * 4;
  }
  ClosePoints(read.map);
  read.ok = true;
  read.position = 0;
  return read;
}

MapFileRead ReadMapFile(const Workspace& ws, const std::string& name, std::size_t chunkBytes) {
  // The header is read in chunks until it and the 0 byte that starts the point data are in;
  // the point records then go straight from the file into the store's blocks.
  HeaderFile file(MapFilePath(ws, name), chunkBytes);
  MapFileRead read = StartMap(ws);
  if (!OpenMapFile(file, &read)) return Failed(std::move(read));
  std::size_t zeroFrom = 0;
  for (;;) {
    file.ReadChunk();
    if (file.complete) {
      if (file.head.find('\0', std::max(file.headerEnd, zeroFrom)) != std::string::npos) break;
      zeroFrom = file.head.size();
    }
    if (file.atEnd) break;
  }
  if (!file.complete) {
    NoStartOfPoints(&read, file.head.size());
    return Failed(std::move(read));
  }
  std::size_t start = 0;
  if (!ParseMapHeader(file.head, &start, &read)) return Failed(std::move(read));
  // A file that grew while it was read is taken at the size it had.
  std::size_t total = std::max(file.size, file.head.size());
  std::size_t n = (total - start) / 4;
  {
    PointStore& points = read.map.Points;
    UnsetBlocks unset(points);
    if (!PreparePoints(&read, n, start)) return Failed(std::move(read));
    std::size_t have = std::min(file.head.size() - start, n * 4);
    CopyRecordBytes(points, 0, file.head.data() + start, have);
    unset.written = have;
    // The rest goes into the blocks in one scattered read: one call, not one per block.
    constexpr std::size_t kBlockBytes = static_cast<std::size_t>(PointsPerBlock) * 4;
    iovec pieces[MaxPointBlocks];
    int count = 0;
    for (std::size_t at = have; at < n * 4; ++count) {
      assert(count < MaxPointBlocks);  // PreparePoints made at most that many blocks
      std::size_t block = at / kBlockBytes, offset = at % kBlockBytes;
      std::size_t want = std::min(n * 4 - at, kBlockBytes - offset);
      pieces[count] = {reinterpret_cast<char*>(points.BlockData(static_cast<int>(block))) + offset, want};
      at += want;
    }
    std::size_t got = file.Read(pieces, count);
    unset.written = have + got;
    if (unset.written != n * 4) {
      read.message = "読んでいる間にファイルが短くなりました";
      read.position = start + unset.written;
      return Failed(std::move(read));
    }
  }
  ClosePoints(read.map);
  read.map.File = name;
  read.ok = true;
  read.position = 0;
  return read;
}

std::string ReadMapComment(const std::string& path) {
  HeaderFile file(path, 512);
  if (!file.Open()) return std::string();
  char buffer[512];
  LineReader lines(std::string_view(buffer, file.Read(buffer, sizeof buffer)));
  std::string line;
  return lines.Next(&line) ? line : std::string();
}

}  // namespace core
