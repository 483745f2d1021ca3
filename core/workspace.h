#pragma once
// The one process-wide state of TIRUMA2: the data table, the loaded map, statistics results,
// every setting of the settings file and the decoration lists. Texts are Shift-JIS bytes held
// within the byte limits of limits.h; paths of the file system are UTF-8 as the file system
// gives them. Rows and areas count from 1 (slot 0 unused).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/decorations.h"
#include "core/font_record.h"
#include "core/limits.h"
#include "core/point_store.h"
#include "platform/real48.h"

namespace core {

using platform::Real48;

struct Resolution {
  std::int16_t x = 640;
  std::int16_t y = 400;
};

struct LabelPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct MapAreaRecord {
  std::string Name;  // at most 18 bytes
  std::string Code;  // digits from the line's comment, or empty
  // Up to 10 anchors, one per polygon; the slot after the last holds (0, 0).
  std::array<LabelPoint, MaxLabelPositions + 1> LabelPositions{};
};

struct WindowRectangle {
  std::int32_t left = 10, top = 10, width = 620, height = 380;
};

// Bits of ChangedSettings and SaveMask.
enum SettingBit : std::uint32_t {
  SetItemLength = 1,
  SetPosition = 2,
  SetDataDir = 4,
  SetDataExt = 8,
  SetBaseMap = 16,
  SetPrintSize = 32,
  SetDrawSize = 64,
  SetDrawPosition = 128,
  SetDivision = 256,
  SetPattern = 512,
  SetTitleFont = 1024,
  SetIndexFont = 2048,
  SetFancyFont = 4096,
  SetAreaFont = 8192,
  SetLineWidth = 16384,
  SetColorChange = 32768,
};

enum MapKindCode : std::uint8_t { MapNone = 0, MapBlank = 1, MapChoropleth = 2, MapCircle = 3 };

// How ComputeStatistics proposes class limits (class_proposal.h).
enum ProposalMethod : std::uint8_t { ProposeEqualCount, ProposeEqualInterval, ProposeNatural, ProposeStdDev };

// Constructed with every table at full size and every default of the start-up sequence;
// StartUp (start_up.h) then fills in the program's identity and the settings file.
struct Workspace {
  Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // --- program identity ---
  std::string ProgramDir;   // path, ends in "/"
  std::string ProgramName;  // file name of the program without extension
  std::string SettingsPath; // full path of the settings file
  std::string StartFile;    // file named on the command line, full path, or empty
  std::uint32_t WindowColour = 0xFFFFFF;      // 0xRRGGBB
  std::uint32_t WindowTextColour = 0x000000;  // 0xRRGGBB

  // --- data table (rows 1..AreaCount) ---
  std::vector<std::string> AreaName;   // [0..3440], 18 bytes each
  std::vector<std::string> ValueText;  // [0..3440], 11 bytes each
  std::vector<Real48> Value;           // [0..3440]
  // The area's code from its IDT line's comment ("name = x,y ; 01101"), digits only; empty
  // when the map gives none.
  std::vector<std::string> AreaCode;   // [0..3440]
  std::int16_t AreaCount = 0;
  std::int16_t LongestName = 0;
  std::string DataMapFile;  // path: a name relative to ProgramDir, or absolute
  Resolution DataMapResolution;
  std::string DataTitle;
  std::string DataFilePath;  // path
  bool DataModified = false;
  std::string MapComment;  // line 1 of the IDT file last read by ReadAreaList

  // --- loaded map ---
  std::vector<MapAreaRecord> MapArea;  // [0..3440]
  std::int16_t MapAreaCount = 0;
  std::string LoadedMapFile;  // path, as DataMapFile
  Resolution MapResolution;
  LabelPoint IndexPosition;
  PointStore Points;
  std::int32_t LastPoint = -1;

  // --- statistics and classification results ---
  Real48 ValueMax, ValueMin;
  std::int16_t IntWidth = 0, FracDigits = 0, NumberWidth = 0;
  std::array<std::string, 9> StatisticsTexts;
  std::array<std::string, 9> PercentileTexts;
  std::array<std::string, 8> LimitDraft;
  std::array<std::string, 8> ClassLimits;
  int ProposedClasses = 0;  // classes of the last proposal: fewer than ClassCount when the data has too few values

  // --- map settings ---
  std::uint8_t MapKind = MapNone;
  std::int16_t ClassCount = 5;
  std::int16_t ClassMethod = 1;
  std::array<std::array<std::uint8_t, 8>, 9> PatternOrder{};  // [2..8][0..7]
  std::int16_t CircleRadius = 10;
  Real48 CircleBase{0.0L};
  std::string CircleRefText;
  std::int16_t PlusColour = 7, MinusColour = 1;
  Real48 DrawScaleX{1.0L}, DrawScaleY{1.0L};
  std::int16_t DrawOffsetX = 0, DrawOffsetY = 0;
  Real48 PrintScale{-1.0L};
  // Shared by the map and the data print for the whole run; never saved.
  std::array<std::int16_t, 4> PrintMargins{20, 20, 25, 25};  // left, right, top, bottom (mm)
  std::int16_t PrintCopies = 1;
  std::int16_t DataPrintColumns = 3;
  Real48 DataPrintLineInterval{1.2L};
  std::int16_t TitleX = 0, TitleY = 2;
  std::int16_t IndexOffsetX = 0, IndexOffsetY = 0, IndexMode = 1;
  std::int16_t AreaNameFlags = 0;
  std::int16_t LineStyle = 0;
  std::int16_t ColourChange = 1;
  // Settings of our own (keys Proposal and FillColours): the proposal of class limits, and the
  // colours of the classes, empty for the fill patterns, else a ramp name or "#rrggbb,..." list.
  ProposalMethod Proposal = ProposeEqualCount;
  bool NiceLimits = false;
  std::string FillColours;
  // Key CircleLegend, beside IndexFont: the circle graph's legend as three nested circles
  // (the reference value and two rounded smaller ones) instead of the one reference circle.
  bool NestedCircleLegend = false;
  // Key NameOverlap, beside AreaFont: area names moved or left out so that none covers another,
  // the legend or the title ("avoid"); off, every name stands at its label point.
  bool AvoidNameOverlap = false;

  // --- map window state shared with the commands ---
  bool ScrollResetPending = true;
  bool BackgroundLoaded = false;
  std::uint16_t BackgroundWidth = 0, BackgroundHeight = 0;
  std::uint8_t DecorationMode = 0;

  // --- window and file settings ---
  WindowRectangle WindowRect;
  std::string WindowState;  // "MAX" or empty
  std::int16_t ItemLength = 8;
  std::int16_t NextItemLength = 8;
  std::string DataDir;          // path; Shift-JIS only in the settings file
  std::string DataExt = ".DAT";  // Shift-JIS text
  std::string BaseMap;          // file name in ProgramDir (a path); Shift-JIS only in the settings file
  std::uint32_t SaveMask = 65503;
  std::uint16_t ChangedSettings = 0;
  std::array<std::string, RawSettingSlots> RawSettings;  // raw value per key Position..ColorChange

  // --- fonts ---
  FontRecord GridFont, TitleFont, IndexFont, FancyFont, AreaFont;
  std::vector<std::string> FaceList;  // installed faces, filled when a font dialog first needs them
  std::vector<std::string> SizeList;

  // --- decorations ---
  FigureList Figures;
  TextList Texts;
  std::array<std::uint8_t, 4> ShapeColor{6, 6, 6, 6};     // circle, square, triangle, cross
  std::array<std::int16_t, 4> LastShapeSize{2, 2, 2, 2};  // circle, square, triangle, cross

  // --- other state allocated at start ---
  std::string SearchText;
};

}  // namespace core
