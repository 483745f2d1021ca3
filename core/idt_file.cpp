#include "core/idt_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/idt_format.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace core {

std::string MapFilePath(const Workspace& ws, const std::string& name) {
  if (!HasFolder(name)) return ws.ProgramDir + name;
  return name;
}

bool ParseAreaList(Workspace& ws, std::string_view bytes) {
  LineReader lines(bytes);
  std::string line;
  if (!lines.Next(&line)) return false;
  std::string comment = line;
  std::vector<std::string> names;
  Resolution resolution = ws.DataMapResolution;
  int longest = 0;
  bool tooMany = false;
  for (;;) {
    if (!lines.Next(&line)) return false;  // ended before "@STARTOFPOINTS"
    HeaderLine h = SplitHeaderLine(line);
    if (h.kind == HeaderKind::StartOfPoints) break;
    if (h.kind == HeaderKind::Resolution) {
      XY r = ParsePair(h.value);
      resolution = {r.x, r.y};
    } else if (h.kind == HeaderKind::Area) {
      if (names.size() >= static_cast<std::size_t>(MaxAreas)) {
        tooMany = true;
      } else {
        names.push_back(CutBytes(h.key, AreaNameBytes));
        longest = std::max(longest, static_cast<int>(names.back().size()));
      }
    }
  }
  if (tooMany) return false;
  for (std::size_t i = 0; i < names.size(); ++i) ws.AreaName[i + 1] = names[i];
  ws.AreaCount = static_cast<std::int16_t>(names.size());
  ws.LongestName = static_cast<std::int16_t>(longest);
  ws.DataMapResolution = resolution;
  ws.MapComment = comment;
  return true;
}

bool ReadAreaList(Workspace& ws, const std::string& name) {
  // The area list never needs the point data, so only the header is read.
  std::ifstream in(platform::NativePath(MapFilePath(ws, name)), std::ios::binary);
  if (!in) return false;
  std::string header;
  char buffer[65536];
  // Header text never holds a 0 byte and the point data begins with one: once a 0 byte has
  // arrived, the whole header is in.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    std::size_t got = static_cast<std::size_t>(in.gcount());
    header.append(buffer, got);
    if (std::memchr(buffer, '\0', got) != nullptr) break;
  }
  return ParseAreaList(ws, header);
}

bool GrowPointStore(Workspace& ws) { return ws.Points.Reserve(ws.LastPoint + 1); }

namespace {

static_assert(sizeof(MapPoint) == 4, "a point is stored as the file's 4-byte record");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "point records are copied as little-endian bytes"
#endif

enum class HeaderResult { Ok, Incomplete, Failed };

// Reads the header into the loaded-map tables; *start is where the point data begins (the
// first 0 byte after the header).
HeaderResult ParseMapHeader(Workspace& ws, std::string_view bytes, std::size_t* start) {
  LineReader lines(bytes);
  std::string line;
  if (!lines.Next(&line)) return HeaderResult::Incomplete;
  int i = 1;
  bool ok = true;
  for (;;) {
    if (!lines.Next(&line)) return HeaderResult::Incomplete;
    HeaderLine h = SplitHeaderLine(line);
    if (h.kind == HeaderKind::StartOfPoints) break;
    if (h.kind == HeaderKind::IndexPosition) {
      XY p = ParsePair(h.value);
      ws.IndexPosition = {p.x, p.y};
    } else if (h.kind == HeaderKind::Resolution) {
      XY r = ParsePair(h.value);
      ws.MapResolution = {r.x, r.y};
    } else if (h.kind == HeaderKind::Area) {
      if (i <= MaxAreas) {
        MapAreaRecord& area = ws.MapArea[i];
        area.Name = CutBytes(h.key, AreaNameBytes);
        XY positions[MaxLabelPositions];
        int count = ParseLabelPositions(h.value, positions);
        for (int k = 0; k < count; ++k) area.LabelPositions[k] = {positions[k].x, positions[k].y};
        area.LabelPositions[count] = {0, 0};
      } else {
        ok = false;
      }
      ++i;
    }
  }
  ws.MapAreaCount = static_cast<std::int16_t>(std::min(i - 1, MaxAreas));
  if (!ok) return HeaderResult::Failed;
  std::size_t s = lines.Position();
  while (s < bytes.size() && bytes[s] != '\0') ++s;
  *start = s;
  return HeaderResult::Ok;
}

// Sizes the point store for n records (plus a closing separator).
bool PreparePoints(Workspace& ws, std::size_t n) {
  if (n + 1 > static_cast<std::size_t>(PointsPerBlock) * MaxPointBlocks) return false;
  // LastPoint moves only once the blocks exist: it never points past the store.
  if (!ws.Points.Reserve(static_cast<std::int32_t>(n))) return false;
  ws.LastPoint = static_cast<std::int32_t>(n) - 1;
  return true;
}

// Copies record bytes into the store from byte offset `at` of the point data on.
void CopyRecordBytes(Workspace& ws, std::size_t at, const char* data, std::size_t size) {
  constexpr std::size_t kBlockBytes = static_cast<std::size_t>(PointsPerBlock) * 4;
  while (size > 0) {
    std::size_t block = at / kBlockBytes, offset = at % kBlockBytes;
    std::size_t chunk = std::min(size, kBlockBytes - offset);
    std::memcpy(reinterpret_cast<char*>(ws.Points.BlockData(static_cast<int>(block))) + offset, data, chunk);
    at += chunk;
    data += chunk;
    size -= chunk;
  }
}

void ClosePoints(Workspace& ws) {
  if (ws.LastPoint >= 0 && ws.Points[ws.LastPoint].x > 0) {
    ++ws.LastPoint;
    ws.Points[ws.LastPoint] = {0, 0};
  }
}

}  // namespace

bool ParseMapFile(Workspace& ws, std::string_view bytes) {
  std::size_t start = 0;
  if (ParseMapHeader(ws, bytes, &start) != HeaderResult::Ok) return false;
  std::size_t n = (bytes.size() - start) / 4;
  if (!PreparePoints(ws, n)) return false;
  CopyRecordBytes(ws, 0, bytes.data() + start, n * 4);
  ClosePoints(ws);
  return true;
}

bool ReadMapFile(Workspace& ws, const std::string& name) { return ReadMapFile(ws, name, 65536); }

bool ReadMapFile(Workspace& ws, const std::string& name, std::size_t chunkBytes) {
  if (chunkBytes == 0) chunkBytes = 1;
  // The header is read in chunks until it is complete; the point records then go straight
  // from the file into the store's blocks.
  int fd = ::open(platform::NativePath(MapFilePath(ws, name)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::size_t fileSize = static_cast<std::size_t>(st.st_size);
  auto readSome = [fd](char* into, std::size_t size) -> std::size_t {
    std::size_t done = 0;
    while (done < size) {
      ssize_t got = ::read(fd, into + done, size - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  };
  std::string head;
  std::size_t start = 0;
  for (;;) {
    std::size_t old = head.size();
    head.resize(old + chunkBytes);
    std::size_t got = readSome(&head[old], chunkBytes);
    head.resize(old + got);
    bool atEnd = got == 0 || head.size() >= fileSize;
    // Header text holds no 0 byte, so only a chunk with one can complete the header.
    if (!atEnd && std::memchr(head.data() + old, '\0', got) == nullptr) continue;
    HeaderResult r = ParseMapHeader(ws, head, &start);
    if (r == HeaderResult::Failed) return false;
    if (r == HeaderResult::Ok && (start < head.size() || atEnd)) break;
    if (atEnd) return false;
  }
  std::size_t n = (fileSize - start) / 4;
  if (!PreparePoints(ws, n)) return false;
  std::size_t have = std::min(head.size() - start, n * 4);
  CopyRecordBytes(ws, 0, head.data() + start, have);
  constexpr std::size_t kBlockBytes = static_cast<std::size_t>(PointsPerBlock) * 4;
  for (std::size_t at = have; at < n * 4;) {
    std::size_t block = at / kBlockBytes, offset = at % kBlockBytes;
    std::size_t want = std::min(n * 4 - at, kBlockBytes - offset);
    std::size_t got = readSome(reinterpret_cast<char*>(ws.Points.BlockData(static_cast<int>(block))) + offset, want);
    if (got != want) return false;  // the file shrank while it was read
    at += got;
  }
  ClosePoints(ws);
  return true;
}

std::string ReadMapComment(const std::string& sjisPath) {
  std::ifstream in(platform::NativePath(sjisPath), std::ios::binary);
  if (!in) return std::string();
  char buffer[512];
  in.read(buffer, sizeof buffer);
  LineReader lines(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  std::string line;
  return lines.Next(&line) ? line : std::string();
}

}  // namespace core
