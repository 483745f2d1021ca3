#pragma once
// What the map appearance dialogs do with their fields on OK: each takes the typed texts or
// chosen buttons, stores what is valid in the workspace and marks its settings item.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/index_mode.h"
#include "core/workspace.h"
#include "platform/host.h"

namespace frame {

// --- magnification and position ---
std::string FormatScale(long double scale);  // two decimals: "1.00"
struct MapSizeInfo {
  std::string LastMap;  // which map the size is of (Shift-JIS)
  std::string LastRes;  // "640×400" (Shift-JIS)
};
MapSizeInfo MapSizeInfoFor(const core::Workspace& ws);
void ApplyDrawSize(core::Workspace& ws, const std::string& xText, const std::string& yText);
void ApplyDrawPosition(core::Workspace& ws, const std::string& xText, const std::string& yText);

// --- classes and patterns ---
// A class count from 2 to 8, else message 12 and no change.
bool ApplySepNumber(core::Workspace& ws, platform::Host& host, const std::string& text);
char PatternSymbol(int pattern);  // "0".."9", "A".."Y"
std::string PatternOrderText(const core::Workspace& ws, int classes);  // "0-1-2"
// texts[i] is the field for i classes (i = 2..8).
void ApplyPatternOrder(core::Workspace& ws, const std::array<std::string, 9>& texts);
// The fill of the classes: "" for the patterns, a ramp name or a "#rrggbb,..." list for
// colours. Marks the patterns item; false and no change for a text that is neither.
bool ApplyFillColours(core::Workspace& ws, const std::string& fill);

// --- title and legend ---
void ApplyTitlePosition(core::Workspace& ws, const std::string& xText, const std::string& yText);
using core::IndexModeFrom;
void ApplyIndexSettings(core::Workspace& ws, const std::string& xText, const std::string& yText, int order,
                        bool notationBelowNext);

// --- area names ---
struct AreaNameChoice {
  int write = 0;             // button 0 "記入しない", 1 "記入する", 2 "飛び地にも記入する", -1 none
  bool transparent = false;  // "背景を透過する"
  bool shorten = false;      // "省略する"
  bool fromEnd = false;      // "最後から"
  bool dataOnly = false;     // "データがある所のみ"
};
AreaNameChoice AreaNameChoiceOf(std::int16_t flags);
std::int16_t AreaNameFlagsOf(const AreaNameChoice& choice);

// --- fonts ---
// Fills a record from the installed font of record->FaceName; false when there is none.
using FontLookup = std::function<bool(core::FontRecord* record)>;
// The chosen face replaces the record when it is installed; a size that is a number sets the
// height to minus its rounded value and the width to 0. Marks nothing: the caller knows the item.
void ApplyFontChoice(core::FontRecord& record, const std::string& face, const std::string& sizeText,
                     const FontLookup& lookup);

}  // namespace frame
