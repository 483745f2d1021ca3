// Fuzz target: the converter in both directions over arbitrary bytes, taken as a text and as an
// IDT file. A round trip IDT -> TXT -> IDT must give a file that TIRUMA2's map reader reads like
// the first, and a text once converted must convert back to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "convert/idt_text.h"
#include "core/idt_file.h"
#include "tests/support/load_map.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameArea(const core::MapAreaRecord& a, const core::MapAreaRecord& b) {
  if (a.Name != b.Name) return false;
  // Slots after the first position with x below 1 are never read.
  for (int k = 0; k <= core::MaxLabelPositions; ++k) {
    if (a.LabelPositions[k].x != b.LabelPositions[k].x || a.LabelPositions[k].y != b.LabelPositions[k].y) return false;
    if (a.LabelPositions[k].x < 1) break;
  }
  return true;
}

// An unnamed area without a polygon is a line that is empty once cleaned: the converter drops it.
bool IsDroppedLine(const core::MapAreaRecord& a) { return a.Name.empty() && a.LabelPositions[0].x < 1; }

// The map as the reader takes it from fresh defaults; false when it cannot be read.
bool ReadMap(const std::string& bytes, core::Workspace* ws) {
  ws->MapResolution = {640, 400};
  ws->IndexPosition = {0, 0};
  return testing_support::LoadMap(*ws, bytes);
}

void CheckSameMap(const core::Workspace& first, const core::Workspace& again) {
  Check(first.MapResolution.x == again.MapResolution.x && first.MapResolution.y == again.MapResolution.y);
  Check(first.IndexPosition.x == again.IndexPosition.x && first.IndexPosition.y == again.IndexPosition.y);
  int j = 1;
  for (int i = 1; i <= first.MapAreaCount; ++i) {
    if (j <= again.MapAreaCount && SameArea(first.MapArea[i], again.MapArea[j])) {
      ++j;
    } else {
      Check(IsDroppedLine(first.MapArea[i]));
    }
  }
  Check(j == again.MapAreaCount + 1);
  Check(first.LastPoint == again.LastPoint);
  for (std::int32_t i = 0; i <= first.LastPoint; ++i) {
    Check(first.Points[i].x == again.Points[i].x && first.Points[i].y == again.Points[i].y);
  }
}

// Takes bytes as an IDT file: what the reader reads must survive the round trip.
void CheckIdtRoundTrip(const std::string& bytes) {
  static core::Workspace* first = new core::Workspace();
  static core::Workspace* again = new core::Workspace();
  if (!ReadMap(bytes, first)) return;
  std::istringstream idt(bytes);
  std::ostringstream txt;
  Check(convert::IdtToText(idt, txt).ok);
  std::istringstream text(txt.str());
  std::ostringstream back;
  if (!convert::TextToIdt(text, back).ok) {
    // Only a 0 byte in the header is refused: the point lines hold none.
    Check(txt.str().find('\0') != std::string::npos);
    return;
  }
  Check(ReadMap(back.str(), again));
  CheckSameMap(*first, *again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream text(bytes);
  std::ostringstream idt;
  if (convert::TextToIdt(text, idt).ok) {
    // The first conversion already cleaned everything, so nothing drifts between round trips.
    std::istringstream again(idt.str());
    std::ostringstream back;
    Check(convert::IdtToText(again, back).ok);
    std::istringstream text2(back.str());
    std::ostringstream idt2;
    Check(convert::TextToIdt(text2, idt2).ok && idt2.str() == idt.str());
    CheckIdtRoundTrip(idt.str());
  }
  CheckIdtRoundTrip(bytes);
  return 0;
}
