/*
 * Turns the text of the settings file into workspace fields and back. Parsing stores each item
 * from Position on twice: as raw text in its slot and as a converted value. Formatting picks the
 * converted value for items that are both changed and selected by the save mask, and the raw text
 * for the rest, so an untouched line survives even when its value could not be used.
 * CaptureWindowPosition sets the change bit for the window and therefore has to run before
 * WriteSettings.
 */
#include "core/settings_file.h"

#include <cstdio>
#include <optional>

#include "core/class_proposal.h"
#include "core/colour_ramps.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace core {
namespace {

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
std::int16_t Clamp16(std::int32_t v) {
  return static_cast<std::int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

// Cuts a value to its field; blanks the cut leaves at the end go too, as the reader drops them
// from what is written back.
std::string CutField(const std::string& value, std::size_t bytes) {
  std::string cut = CutBytes(value, bytes);
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\t')) cut.pop_back();
  return cut;
}

// Takes the next ","-separated part off the front of rest.
std::string NextPart(std::string& rest) {
  auto [part, after] = SplitAt(rest, ',');
  rest = after;
  return part;
}

// Takes exactly two parts, the face and the height, off rest. What remains starts at the item's
// own numbers, which the caller goes on to read with NextPart.
void ReadFontItem(FontRecord& font, std::string& rest) {
  std::string face = NextPart(rest);
  font.FaceName = CutField(TrimField(face), FaceNameBytes);
  font.Height = ReadInteger(NextPart(rest));
}

std::string TwoDecimals(long double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2Lf", v);
  return buffer;
}

std::string FontItem(const FontRecord& font) { return font.FaceName + "," + std::to_string(font.Height); }

}  // namespace

// Overwrites only what the lines name, so the defaults have to be in the workspace beforehand.
// When a key occurs twice, the later line replaces the raw text of the earlier one. Unknown keys
// are skipped and are not kept for writing.
void ParseSettings(Workspace& ws, std::string_view bytes) {
  LineReader lines(bytes);
  std::string line;
  while (lines.Next(&line)) {
    // A line without "=" is no item, even when it holds a key's name.
    if (line.find('=') == std::string::npos) continue;
    auto [rawKey, rawValue] = SplitAt(line, '=');
    std::string key = AsciiUpper(TrimmedField(rawKey));
    std::string value = TrimmedField(rawValue);
    auto& raw = ws.RawSettings;
    if (key == "EMBIROMENT") {
      // The mask is a signed number in the file: a value of -1 turns into 0xFFFFFFFF here, and
      // FormatSettings casts it back the same way.
      ws.SaveMask = static_cast<std::uint32_t>(ReadInteger(value));
    } else if (key == "ITEMLENGTH") {
      std::int32_t n = ReadInteger(value);
      // Below two columns no name would show at all.
      ws.ItemLength = static_cast<std::int16_t>(n > 18 ? 18 : (n < 2 ? 2 : n));
      // FormatSettings writes NextItemLength, not ItemLength. Setting both here lets a length that
      // nobody changes come back out as it was clamped: 40 is written as 18.
      ws.NextItemLength = ws.ItemLength;
    } else if (key == "POSITION") {
      raw[RawPosition] = value;
      std::string upper = SjisUpper(value);
      if (upper == "MAXIMUM") {
        // The two words are kept as special left values, 32767 and 32766; top, width, height and
        // WindowState stay as they were.
        ws.WindowRect.left = 32767;
      } else if (upper == "ICON") {
        ws.WindowRect.left = 32766;
      } else {
        std::string rest = value;
        ws.WindowRect.left = ReadInteger(NextPart(rest));
        ws.WindowRect.top = ReadInteger(NextPart(rest));
        ws.WindowRect.width = ReadInteger(NextPart(rest));
        ws.WindowRect.height = ReadInteger(NextPart(rest));
        // After four numbers the rest of the text is the state: "10,20,640,480,max" leaves "max",
        // stored as "MAX".
        ws.WindowState = CutField(SjisUpper(rest), 33);
      }
    } else if (key == "BASEMAP") {
      raw[RawBaseMap] = value;
      // Converted before the extension is added: a lone lead byte at the end must not take the dot.
      ws.BaseMap = platform::PathFromStoredName(TrimmedField(SplitPath(value).name)) + ".IDT";
    } else if (key == "DATADIR") {
      // Folder names keep their case: upper-casing would point at another folder here.
      raw[RawDataDir] = value;
      ws.DataDir = platform::PathFromStoredName(value);
    } else if (key == "DATAEXT") {
      // The other slots keep the value as read; this one keeps it in capitals, so an untouched
      // DataExt line is written back in capitals.
      raw[RawDataExt] = SjisUpper(value);
      ws.DataExt = CutField(raw[RawDataExt], 4);
    } else if (key == "PRINTSIZE") {
      raw[RawPrintSize] = value;
      ws.PrintScale = ReadReal(value);
    } else if (key == "DRAWSIZE") {
      raw[RawDrawSize] = value;
      std::string rest = value;
      ws.DrawScaleX = ReadReal(NextPart(rest));
      ws.DrawScaleY = ReadReal(NextPart(rest));
    } else if (key == "DRAWPOSITION") {
      raw[RawDrawPosition] = value;
      std::string rest = value;
      ws.DrawOffsetX = Clamp16(ReadInteger(NextPart(rest)));
      ws.DrawOffsetY = Clamp16(ReadInteger(NextPart(rest)));
    } else if (key == "DIVISION") {
      raw[RawDivision] = value;
      std::int32_t n = ReadInteger(value);
      // A count outside 2..8 leaves ClassCount alone, yet the raw slot still holds the text: "12"
      // has no effect on the count and is written back as "12" until the setting is changed and
      // saved.
      if (n >= 2 && n <= 8) ws.ClassCount = static_cast<std::int16_t>(n);
    } else if (key == "PATTERN") {
      raw[RawPattern] = value;
      std::string rest = value;
      // The line is one flat list of 7 * 8 = 56 numbers, row 2 first and row 8 last.
      // FormatSettings writes them in this same order. A number outside 0..255 becomes 0 without
      // shifting those after it.
      for (int i = 2; i <= 8; ++i) {
        for (int j = 0; j < 8; ++j) {
          std::int32_t n = ReadInteger(NextPart(rest));
          ws.PatternOrder[i][j] = static_cast<std::uint8_t>(n >= 0 && n <= 255 ? n : 0);
        }
      }
    } else if (key == "TITLEFONT") {
      raw[RawTitleFont] = value;
      std::string rest = value;
      ReadFontItem(ws.TitleFont, rest);
      ws.TitleX = Clamp16(ReadInteger(NextPart(rest)));
      ws.TitleY = Clamp16(ReadInteger(NextPart(rest)));
    } else if (key == "INDEXFONT") {
      raw[RawIndexFont] = value;
      std::string rest = value;
      ReadFontItem(ws.IndexFont, rest);
      ws.IndexOffsetX = Clamp16(ReadInteger(NextPart(rest)));
      ws.IndexOffsetY = Clamp16(ReadInteger(NextPart(rest)));
      ws.IndexMode = Clamp16(ReadInteger(NextPart(rest)));
    } else if (key == "FANCYFONT") {
      raw[RawFancyFont] = value;
      std::string rest = value;
      ReadFontItem(ws.FancyFont, rest);
    } else if (key == "AREAFONT") {
      raw[RawAreaFont] = value;
      std::string rest = value;
      ReadFontItem(ws.AreaFont, rest);
      ws.AreaNameFlags = Clamp16(ReadInteger(NextPart(rest)));
    } else if (key == "LINEWIDTH") {
      raw[RawLineWidth] = value;
      ws.LineStyle = Clamp16(ReadInteger(value));
    } else if (key == "COLORCHANGE") {
      raw[RawColorChange] = value;
      ws.ColourChange = Clamp16(ReadInteger(value));
    } else if (key == "PROPOSAL") {
      raw[RawProposal] = value;
      ProposalMethod method = ProposeEqualCount;
      // The comma operator puts both assignments under the one condition, so the method and the
      // flag change together or not at all.
      bool nice = false;
      // An unknown method keeps the default: the proposal is only a suggestion.
      if (ReadProposalSetting(value, &method, &nice)) ws.Proposal = method, ws.NiceLimits = nice;
    } else if (key == "FILLCOLOURS") {
      raw[RawFillColours] = value;
      // Text that is not accepted clears the field but stays in the raw slot, so the line is not
      // lost on the next save.
      ws.FillColours = IsFillColours(value) ? value : std::string();
    } else if (key == "CIRCLELEGEND") {
      raw[RawCircleLegend] = value;
      // Anything but the nested form keeps the one reference circle.
      ws.NestedCircleLegend = AsciiUpper(TrimmedField(value)) == "NESTED";
    } else if (key == "NAMEOVERLAP") {
      raw[RawNameOverlap] = value;
      // Anything but "avoid" leaves the names at their label points.
      ws.AvoidNameOverlap = AsciiUpper(TrimmedField(value)) == "AVOID";
    }
  }
}

// The list has to match the keys ParseSettings handles: the two without a slot and one for each
// RawSlot. Entries must be in capitals, because the key is upper-cased before the comparison.
bool IsSettingsKey(const std::string& key) {
  static const char* const keys[] = {"EMBIROMENT", "ITEMLENGTH", "POSITION",  "BASEMAP",   "DATADIR",
                                     "DATAEXT",    "PRINTSIZE",  "DRAWSIZE",  "DRAWPOSITION", "DIVISION",
                                     "PATTERN",    "TITLEFONT",  "INDEXFONT", "FANCYFONT", "AREAFONT",
                                     "LINEWIDTH",  "COLORCHANGE", "PROPOSAL", "FILLCOLOURS", "CIRCLELEGEND",
                                     "NAMEOVERLAP"};
  const std::string upper = AsciiUpper(TrimmedField(key));
  for (const char* k : keys)
    if (upper == k) return true;
  return false;
}

void ReadSettings(Workspace& ws) {
  auto bytes = platform::ReadFileBytes(platform::ExistingPath(ws.SettingsPath));
  // An installed program keeps the user's settings apart from its own folder; until the user
  // has a file, the one shipped beside the program gives the settings.
  if (!bytes && !ws.ProgramDir.empty()) {
    bytes = platform::ReadFileBytes(platform::ExistingPath(ws.ProgramDir + ws.ProgramName + ".INI"));
  }
  if (bytes) ParseSettings(ws, *bytes);
}

std::string FormatSettings(const Workspace& ws) {
  // With changed bits 0100 and a mask of 0011 nothing overlaps, and the empty result makes
  // WriteSettings leave the file alone. ItemLength and Embiroment are not tested against a bit
  // further down: they are written whenever anything else causes a save.
  if ((ws.ChangedSettings & ws.SaveMask) == 0) return std::string();
  std::string out;
  auto line = [&out](const char* key, const std::string& value) {
    std::string k = key;
    // Pads the key so that the equals signs line up. resize would also cut a key longer than 14
    // bytes; the longest ones here, such as DrawPosition, have 12.
    k.resize(14, ' ');
    out += k + "= " + value + "\r\n";
  };
  line("ItemLength", std::to_string(ws.NextItemLength));
  line("Embiroment", std::to_string(static_cast<std::int32_t>(ws.SaveMask)));

  std::string position = std::to_string(ws.WindowRect.left) + "," + std::to_string(ws.WindowRect.top) + "," +
                         std::to_string(ws.WindowRect.width) + "," + std::to_string(ws.WindowRect.height);
  if (!ws.WindowState.empty()) position += "," + ws.WindowState;
  std::string pattern;
  for (int i = 2; i <= 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      if (!pattern.empty()) pattern += ",";
      pattern += std::to_string(ws.PatternOrder[i][j]);
    }
  }
  struct Item {
    const char* key;
    std::uint32_t bit;
    // Empty when the value has no Shift-JIS form: the value read from the file is kept then.
    std::optional<std::string> current;
  };
  // Rows must stand in RawSlot order, since the loop below uses one index for this table and for
  // RawSettings. The array size is fixed by RawSlotCount, so a forgotten row still compiles and
  // leaves a null key at the end.
  const Item items[RawSlotCount] = {
      {"Position", SetPosition, position},
      {"BaseMap", SetBaseMap, platform::StoredNameFor(ws.BaseMap)},
      {"DataDir", SetDataDir, platform::StoredNameFor(ws.DataDir)},
      {"DataExt", SetDataExt, ws.DataExt},
      {"PrintSize", SetPrintSize, TwoDecimals(ws.PrintScale)},
      {"DrawSize", SetDrawSize, TwoDecimals(ws.DrawScaleX) + "," + TwoDecimals(ws.DrawScaleY)},
      {"DrawPosition", SetDrawPosition, std::to_string(ws.DrawOffsetX) + "," + std::to_string(ws.DrawOffsetY)},
      {"Division", SetDivision, std::to_string(ws.ClassCount)},
      {"Pattern", SetPattern, pattern},
      {"TitleFont", SetTitleFont,
       FontItem(ws.TitleFont) + "," + std::to_string(ws.TitleX) + "," + std::to_string(ws.TitleY)},
      {"IndexFont", SetIndexFont,
       FontItem(ws.IndexFont) + "," + std::to_string(ws.IndexOffsetX) + "," + std::to_string(ws.IndexOffsetY) + "," +
           std::to_string(ws.IndexMode)},
      {"FancyFont", SetFancyFont, FontItem(ws.FancyFont)},
      {"AreaFont", SetAreaFont, FontItem(ws.AreaFont) + "," + std::to_string(ws.AreaNameFlags)},
      {"LineWidth", SetLineWidth, std::to_string(ws.LineStyle)},
      {"ColorChange", SetColorChange, std::to_string(ws.ColourChange)},
      // Saved with the class count and the patterns they belong to.
      {"Proposal", SetDivision, ProposalSettingText(ws.Proposal, ws.NiceLimits)},
      {"FillColours", SetPattern, ws.FillColours},
      // Saved with the legend's other settings.
      {"CircleLegend", SetIndexFont, ws.NestedCircleLegend ? std::string("nested") : std::string()},
      // Saved with the area names' other settings.
      {"NameOverlap", SetAreaFont, ws.AvoidNameOverlap ? std::string("avoid") : std::string()},
  };
  for (int slot = 0; slot < RawSlotCount; ++slot) {
    const Item& item = items[slot];
    // An item that is changed but not selected, or has no storable form, falls through to its raw
    // text; with no raw text it gets no line. A selected change back to the default, from
    // RawProposal on, stays in this branch and writes nothing, so the old raw line disappears
    // instead of returning.
    if ((ws.ChangedSettings & item.bit) && (ws.SaveMask & item.bit) && item.current) {
      // A setting of our own at its default leaves no line.
      if (slot < RawProposal || !item.current->empty()) line(item.key, *item.current);
    } else if (!ws.RawSettings[slot].empty()) {
      line(item.key, ws.RawSettings[slot]);
    }
  }
  return out;
}

void WriteSettings(const Workspace& ws) {
  std::string text = FormatSettings(ws);
  if (text.empty()) return;
  const std::string& path = ws.SettingsPath;
  // The folders have to exist before the file can be saved into them.
  platform::CreateFoldersFor(path);
  platform::SaveAtomically(path, text);
}

// Sets the change bit only on a real difference, so closing an unmoved window causes no save.
// After a "Maximum" line left is 32767, so an ordinary rectangle counts as a change and the item
// is then stored as numbers. The comparison must come before the assignment, because r refers to
// the very rectangle being replaced.
void CaptureWindowPosition(Workspace& ws, bool maximized, const WindowRectangle& normal) {
  const WindowRectangle& r = ws.WindowRect;
  if (normal.left != r.left || normal.top != r.top || normal.width != r.width || normal.height != r.height) {
    ws.ChangedSettings |= SetPosition;
    ws.WindowRect = normal;
  }
  if (maximized) {
    if (ws.WindowState != "MAX") ws.ChangedSettings |= SetPosition;
    ws.WindowState = "MAX";
  } else {
    // Any state other than "MAX" that was read from the file is dropped here too, and counts as a
    // change.
    if (!ws.WindowState.empty()) ws.ChangedSettings |= SetPosition;
    ws.WindowState.clear();
  }
}

}  // namespace core
