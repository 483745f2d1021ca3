#pragma once
// The drawing resources of the map window: 36 brushes, 8 pens, 4 fonts and the background
// picture. They live outside the window so every device (print, export, tests) draws with
// the same set.
#include <array>
#include <cstdint>
#include <memory>

#include "core/workspace.h"
#include "platform/device.h"

namespace map {

constexpr int BrushCount = 36;
constexpr int HollowBrush = 35;
constexpr int FirstSolidBrush = 6;  // colour index c is brush c + 6
constexpr int FirstTileBrush = 15;  // tile j (1..20) is brush 14 + j

// Pens; the odd twin of each (i + 1) is the black one of monochrome passes.
enum PenIndex { PenOutline = 0, PenThin = 2, PenDotted = 4, PenSecond = 6 };
enum FontIndex { FontTitle = 0, FontLegend = 1, FontDecoration = 2, FontAreaNames = 3 };

// A picture under the map (an imported metafile). Play draws it in its own coordinates;
// PlayStretched fits it into the box left, top, right, bottom of the device.
class BackgroundPicture {
 public:
  virtual ~BackgroundPicture() = default;
  virtual void Play(platform::Device& dev) const = 0;
  virtual void PlayStretched(platform::Device& dev, std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) const = 0;
};

struct DrawingResources {
  std::array<platform::BrushSpec, BrushCount> BrushTable{};
  std::array<platform::PenSpec, 8> PenSet{};
  std::array<platform::FontSpec, 4> FontSet{};
  std::unique_ptr<BackgroundPicture> Background;  // empty until a picture is imported
  // Measures texts for devices that measure nothing (a metafile); may be null.
  platform::Device* ScreenDevice = nullptr;
};

// The 8 x 8 tile j (1..20): set bits, clear bits and rows as the pattern brushes use them.
platform::BrushSpec PatternTile(int j);

void CreateBrushTable(DrawingResources& res);
// Pens from LineStyle and WindowTextColour for a picture drawn at `scale`: the black thick
// pens are 2 x Trunc(scale) wide, so a picture's pens depend on its own scale only (printing
// passes its print scale, every picture at scale 1 passes 1).
void CreatePens(DrawingResources& res, const core::Workspace& ws, double scale);
void DeletePens(DrawingResources& res);
// Font i from its record: title, legend, decoration, area names.
void CreateMapFont(DrawingResources& res, const core::Workspace& ws, int i);
// Brushes, pens and the four fonts, as the map window creates them.
void CreateDrawingResources(DrawingResources& res, const core::Workspace& ws);

platform::FontSpec FontFromRecord(const core::FontRecord& record);
const core::FontRecord& FontRecordOf(const core::Workspace& ws, int i);
// The font a pass draws font i with: the stored one at scale 1, else a copy of the record
// with its height scaled (a temporary font that lives as long as the routine).
platform::FontSpec PassFont(const DrawingResources& res, const core::Workspace& ws, int i, double scale);

}  // namespace map
