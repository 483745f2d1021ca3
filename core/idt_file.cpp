#include "core/idt_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "core/idt_format.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace core {

std::string MapFilePath(const Workspace& ws, const std::string& name) {
  if (name.find('/') == std::string::npos && name.find('\\') == std::string::npos) return ws.ProgramDir + name;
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

bool ParseMapFile(Workspace& ws, std::string_view bytes) {
  LineReader lines(bytes);
  std::string line;
  if (!lines.Next(&line)) return false;
  int i = 1;
  bool ok = true;
  for (;;) {
    if (!lines.Next(&line)) return false;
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
        std::vector<XY> positions = ParseLabelPositions(h.value);
        for (std::size_t k = 0; k < positions.size(); ++k) area.LabelPositions[k] = {positions[k].x, positions[k].y};
        area.LabelPositions[positions.size()] = {0, 0};
      } else {
        ok = false;
      }
      ++i;
    }
  }
  ws.MapAreaCount = static_cast<std::int16_t>(std::min(i - 1, MaxAreas));
  if (!ok) return false;

  // The point data starts at the first 0 byte after the header.
  std::size_t start = lines.Position();
  while (start < bytes.size() && bytes[start] != '\0') ++start;
  std::size_t n = (bytes.size() - start) / 4;
  // One more slot for a closing separator.
  if (n + 1 > static_cast<std::size_t>(PointsPerBlock) * MaxPointBlocks) return false;
  ws.LastPoint = static_cast<std::int32_t>(n) - 1;
  if (!ws.Points.Reserve(static_cast<std::int32_t>(n))) return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + start;
  for (std::size_t k = 0; k < n; ++k, p += 4) {
    MapPoint& pt = ws.Points[static_cast<std::int32_t>(k)];
    pt.x = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    pt.y = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2] | (p[3] << 8)));
  }
  if (n > 0 && ws.Points[ws.LastPoint].x > 0) {
    ++ws.LastPoint;
    ws.Points[ws.LastPoint] = {0, 0};
  }
  return true;
}

bool ReadMapFile(Workspace& ws, const std::string& name) {
  auto bytes = platform::ReadFileBytes(platform::NativePath(MapFilePath(ws, name)));
  if (!bytes) return false;
  return ParseMapFile(ws, *bytes);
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
