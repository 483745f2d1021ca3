#pragma once
// The settings file: read once at start over the defaults, written once at exit with the items
// that changed in this run and are selected by the save mask; every other item is written back
// as it was read.
#include <string>
#include <string_view>

#include "core/workspace.h"

namespace core {

// Raw-text slots, one per key from Position on, in the order they are written. Proposal and
// FillColours, CircleLegend and NameOverlap are written only when they differ from the default
// (equal counts, patterns, one reference circle, names at their label points).
enum RawSlot {
  RawPosition, RawBaseMap, RawDataDir, RawDataExt, RawPrintSize, RawDrawSize, RawDrawPosition,
  RawDivision, RawPattern, RawTitleFont, RawIndexFont, RawFancyFont, RawAreaFont, RawLineWidth,
  RawColorChange, RawProposal, RawFillColours, RawCircleLegend, RawNameOverlap, RawSlotCount
};
// The workspace keeps one raw text per slot.
static_assert(RawSlotCount == RawSettingSlots);

// Whether the key (any case) is one the settings file knows.
bool IsSettingsKey(const std::string& key);

// ws.SettingsPath, or while that does not exist ws.ProgramDir + ws.ProgramName + ".INI" (the
// file shipped with an installed program); no file leaves every default.
void ReadSettings(Workspace& ws);
void ParseSettings(Workspace& ws, std::string_view bytes);

// The file's new contents, or empty when nothing changed that the save mask selects.
std::string FormatSettings(const Workspace& ws);
// Writes ws.SettingsPath atomically when FormatSettings has something; silent on failure.
void WriteSettings(const Workspace& ws);

// The main window's close: records a changed position, size or maximized state.
void CaptureWindowPosition(Workspace& ws, bool maximized, const WindowRectangle& normal);

}  // namespace core
