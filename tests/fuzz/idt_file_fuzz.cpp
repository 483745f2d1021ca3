// Fuzz target: the IDT readers over arbitrary bytes. The file readers (header read in small
// chunks) must agree with the in-memory parse of the same bytes, and every line the one-walk
// area line reading takes must read as the general split reads it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "core/idt_area_line.h"
#include "core/idt_file.h"
#include "core/idt_format.h"
#include "core/text_utils.h"
#include "tests/support/load_map.h"

namespace {

// Aborts in every build, whereas assert would vanish under NDEBUG.
void Check(bool condition) {
  if (!condition) std::abort();
}

// The counts are compared first, so the loops below, bounded by a's counts, cover the same entries
// in b.
void CheckSameMap(const core::Workspace& a, const core::Workspace& b) {
  Check(a.MapAreaCount == b.MapAreaCount && a.LastPoint == b.LastPoint);
  Check(a.IndexPosition.x == b.IndexPosition.x && a.IndexPosition.y == b.IndexPosition.y);
  Check(a.MapResolution.x == b.MapResolution.x && a.MapResolution.y == b.MapResolution.y);
  for (int i = 1; i <= a.MapAreaCount; ++i) {
    Check(a.MapArea[i].Name == b.MapArea[i].Name && a.MapArea[i].Code == b.MapArea[i].Code);
    for (int k = 0; k <= core::MaxLabelPositions; ++k) {
      Check(a.MapArea[i].LabelPositions[k].x == b.MapArea[i].LabelPositions[k].x);
      Check(a.MapArea[i].LabelPositions[k].y == b.MapArea[i].LabelPositions[k].y);
    }
  }
  for (std::int32_t i = 0; i <= a.LastPoint; ++i) Check(a.Points[i].x == b.Points[i].x && a.Points[i].y == b.Points[i].y);
}

// Walks the bytes line by line and tests ScanAreaLine at each line start. The check runs one way:
// a line it declines (npos) is passed over, but one it takes must match the general split in name,
// code, positions and end.
void CheckAreaLines(std::string_view bytes) {
  for (std::size_t from = 0; from < bytes.size();) {
    core::AreaLine area;
    std::size_t next = core::ScanAreaLine(bytes, from, &area);
    core::LineReader lines(bytes.substr(from));
    std::string_view line;
    lines.Next(&line);
    if (next != std::string_view::npos) {
      core::HeaderFields h = core::SplitHeaderFields(line);
      // Position counts from the start of the substring, next from the start of bytes: a line at
      // 40 that takes 12 bytes must give 52.
      Check(h.kind == core::HeaderKind::Area && h.key == area.name && next == from + lines.Position());
      Check(core::AreaCodeOf(h.comment) == area.code);
      core::XY positions[core::MaxLabelPositions];
      Check(core::ParseLabelPositions(h.value, positions) == area.count);
      for (int k = 0; k < area.count; ++k) Check(positions[k].x == area.positions[k].x && positions[k].y == area.positions[k].y);
    }
    // Advances by the general reader's position, so the walk goes on after a declined line too.
    from += lines.Position();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept across inputs, as the program keeps its workspace across maps.
  static core::Workspace* memory = new core::Workspace();
  static core::Workspace* file = new core::Workspace();
  // The process id keeps parallel runs apart. The destructor removes the file at a normal exit;
  // after an abort it stays, holding the failing input.
  static const struct TempFile {
    std::string path = "/tmp/idt_file_fuzz." + std::to_string(::getpid()) + ".IDT";
    ~TempFile() { ::unlink(path.c_str()); }
  } temp;
  const std::string& path = temp.path;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An input that could not be written whole is skipped, since the file would differ from memory
    // for no fault of the readers. Leaving this block closes the file before it is read.
    if (!out.flush()) return 0;
  }

  CheckAreaLines(bytes);
  bool listed = testing_support::LoadAreaList(*memory, bytes);
  // Both readers must also agree on failure; the contents are compared only after success.
  Check(core::ReadAreaList(*file, path) == listed);
  if (listed) {
    Check(memory->AreaCount == file->AreaCount && memory->LongestName == file->LongestName);
    for (int i = 1; i <= memory->AreaCount; ++i) {
      Check(memory->AreaName[i] == file->AreaName[i] && memory->AreaCode[i] == file->AreaCode[i]);
    }
  }

  bool loaded = testing_support::LoadMap(*memory, bytes);
  // A byte from the middle of the input picks a chunk of 1 to 97, never 0: byte 200 gives 1 + 6 =
  // 7, and an empty input gives 1.
  std::size_t chunk = 1 + (size == 0 ? 0 : data[size / 2] % 97);
  Check(testing_support::LoadMapFile(*file, path, chunk) == loaded);
  if (loaded) CheckSameMap(*memory, *file);
  // Both readers take an area's code from the same comment.
  if (listed && loaded && memory->AreaCount == memory->MapAreaCount) {
    for (int i = 1; i <= memory->AreaCount; ++i) Check(memory->AreaCode[i] == memory->MapArea[i].Code);
  }
  return 0;
}
