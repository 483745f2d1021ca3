/*
 * Turns a workspace into the line-based text of a map image file and back. Writing goes from
 * ImageFileBytes to an atomic save. Reading runs in two stages: ParseImageFile fills an
 * ImageFileContent without seeing the workspace, then ApplyImageFile loads the named map and
 * copies the content in. The format has no field names, so the order of lines written by
 * ImageFileBytes has to match the order in which ParseImageFile, ParseKindFields and ParseSections
 * read them.
 */
#include "core/image_file.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/class_limits.h"
#include "core/idt_file.h"
#include "core/image_file_fields.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace core {
namespace {

// Far beyond any image the workspace can hold (about 1.5 MB): a larger file is not one.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Reads the lines between the map name and the "#" mark; a blank map has none. Results of the
// single reads are not tested here, because ParseImageFile asks in.Failed() once at the end.
void ParseKindFields(ImageLines& in, ImageFileContent& c) {
  if (c.kind == MapChoropleth) {
    in.Real(&c.valueMin, "最小値");
    in.Real(&c.valueMax, "最大値");
    in.Int16(&c.classMethod, 1, 2, "区分の境界");
    // Order (mode mod 4: 0 and 3 hidden) plus 4 for the "1.0～1.9" notation.
    in.Int16(&c.indexMode, 0, 7, "インデックスの形式");
    for (std::string& limit : c.classLimits) in.Text(&limit, StatTextBytes, "区分値");
  } else if (c.kind == MapCircle) {
    in.Int16(&c.circleRadius, "円の半径");
    in.Text(&c.circleRefText, CircleRefTextBytes, "基準円の値");
    in.Real(&c.circleBase, "基準値");
    in.Int16(&c.plusColour, 0, 8, "正の色");
    in.Int16(&c.minusColour, 0, 8, "負の色");
  }
}

// Reads three lists, each led by its count: values, figures, texts. Each count is range-checked
// before its loop, and ApplyImageFile relies on that when it copies into the workspace's tables.
// An early return leaves the error in the reader for ParseImageFile to report.
void ParseSections(ImageLines& in, ImageFileContent& c) {
  std::int32_t n = 0;
  // 0 keeps the data table's rows (a blank map's count).
  if (!in.Integer(&n, 0, MaxAreas, "データ数")) return;
  c.dataCount = static_cast<std::int16_t>(n);
  for (std::int32_t i = 0; i < n; ++i) {
    std::string value;
    if (!in.Text(&value, ValueTextBytes, "データ")) return;
    c.values.push_back(std::move(value));
  }
  std::int32_t m = 0;
  if (!in.Integer(&m, 0, MaxFigures, "図形の数")) return;
  for (std::int32_t i = 0; i < m; ++i) {
    FigureDecoration f;
    std::int32_t kind = 0;
    // A figure takes five lines, four coordinates and its kind, so a count of 2 is followed by ten
    // lines.
    in.Int16(&f.X1, "図形の座標");
    in.Int16(&f.Y1, "図形の座標");
    in.Int16(&f.X2, "図形の座標");
    in.Int16(&f.Y2, "図形の座標");
    if (!in.Integer(&kind, 0, 255, "図形の種類")) return;
    // The range 0 to 255 was checked above, so the cast loses nothing.
    f.KindCode = static_cast<std::uint8_t>(kind);
    c.figures.push_back(f);
  }
  std::int32_t k = 0;
  if (!in.Integer(&k, 0, MaxTexts, "文字の数")) return;
  for (std::int32_t i = 0; i < k; ++i) {
    TextDecoration t;
    in.Int16(&t.X, "文字の座標");
    in.Int16(&t.Y, "文字の座標");
    in.Int16(&t.BackMode, "文字の背景");
    if (!in.CutText(&t.Text, DecorationTextBytes, "文字")) return;
    c.texts.push_back(std::move(t));
  }
}

void Line(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

// Small integer types are printed as numbers through this overload, KindCode included. A literal 0
// also comes here, since an integer conversion is preferred to building a string from a null
// pointer.
void Line(std::string& out, long long n) { Line(out, std::to_string(n)); }

// On failure only the detail text is filled in; ReadImageFile sets the status. The size is tested
// before the read, so an oversized file is never brought into memory.
std::optional<std::string> ReadCapped(const std::string& path, ImageReadResult* result) {
  const std::string file = platform::ExistingPath(path);
  switch (platform::CheckInputFile(file)) {
    case platform::InputCheck::Missing:
      result->detail = "ファイルがありません";
      return std::nullopt;
    case platform::InputCheck::NotRegular:
      result->detail = "普通のファイルではありません";
      return std::nullopt;
    case platform::InputCheck::Regular:
      break;
  }
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // When the size cannot be determined, file_size returns the largest value, so ec is tested
  // first; the read below then decides.
  if (!ec && size > kMaxFileBytes) {
    result->detail = "地図イメージファイルにしては大きすぎます";
    return std::nullopt;
  }
  std::optional<std::string> bytes = platform::ReadFileBytes(file);
  if (!bytes) result->detail = "読めません";
  return bytes;
}

}  // namespace

std::string ImageFileReal(long double x) {
  assert(std::isfinite(x));
  // With assertions compiled out, an infinity would otherwise be written as "infE+0000", as its
  // text has no "e" to split at.
  if (!std::isfinite(x)) x = 0.0L;
  char digits[64];
  // Exact decimal rounding of the binary value, independent of the process locale.
  auto r = std::to_chars(digits, digits + sizeof digits, std::fabs(x), std::chars_format::scientific, 14);
  const std::string text(digits, r.ptr);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  char out[40];
  // The digits come from the absolute value, so the sign is added here; negative zero gets the
  // space, as it is not below 0.
  std::snprintf(out, sizeof out, "%c%sE%c%04d", x < 0 ? '-' : ' ', text.substr(0, e).c_str(), exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return out;
}

ImageFileParse ParseImageFile(std::string_view bytes) {
  ImageFileParse result;
  ImageFileContent& c = result.content;
  ImageLines in(bytes);
  std::string first;
  if (in.CutText(&first, DataTitleBytes, "タイトル")) {
    // A first line that is no tag is the title of a choropleth.
    result.tagged = first == "@P" || first == "@W" || first == "@M";
    if (!result.tagged) {
      c.title = first;
    } else if (first == "@W") {
      c.kind = MapBlank;
      in.Discard("タイトル");
    } else {
      c.kind = first == "@P" ? MapChoropleth : MapCircle;
      in.CutText(&c.title, DataTitleBytes, "タイトル");
    }
  }
  in.Text(&c.mapName, LineBytes, "地図ファイル名");
  // Tested only while no read has failed, so that an earlier error keeps its own message and line.
  if (!in.Failed() && c.mapName.empty()) {
    result.line = in.Line();
    result.error = "地図ファイル名が空です";
    return result;
  }
  ParseKindFields(in, c);
  if (in.SkipToMark()) ParseSections(in, c);
  result.notes = in.Notes();
  if (in.Failed()) {
    result.line = in.Line();
    result.error = in.Error();
    return result;
  }
  result.ok = true;
  return result;
}

std::string ImageFileMapName(const Workspace& ws) {
  return MapNameForFile(ws, ws.MapKind == MapBlank ? ws.LoadedMapFile : ws.DataMapFile);
}

// Gives nothing for an unknown kind or a map name that cannot be stored.
std::optional<std::string> ImageFileBytes(const Workspace& ws) {
  if (ws.MapKind != MapBlank && ws.MapKind != MapChoropleth && ws.MapKind != MapCircle) return std::nullopt;
  const std::optional<std::string> mapName = platform::StoredNameFor(ImageFileMapName(ws));
  if (!mapName) return std::nullopt;
  std::string out;
  Line(out, ws.MapKind == MapChoropleth ? "@P" : ws.MapKind == MapBlank ? "@W" : "@M");
  Line(out, ws.MapKind == MapBlank ? std::string() : ws.DataTitle);
  Line(out, *mapName);
  if (ws.MapKind == MapChoropleth) {
    Line(out, ImageFileReal(ws.ValueMin));
    Line(out, ImageFileReal(ws.ValueMax));
    Line(out, ws.ClassMethod);
    Line(out, ws.IndexMode);
    for (int k = 0; k < 7; ++k) Line(out, ws.ClassLimits[k]);
  } else if (ws.MapKind == MapCircle) {
    Line(out, ws.CircleRadius);
    Line(out, ws.CircleRefText);
    Line(out, ImageFileReal(ws.CircleBase));
    Line(out, ws.PlusColour);
    Line(out, ws.MinusColour);
  }
  Line(out, "#");
  if (ws.MapKind == MapBlank) {
    Line(out, 0);
  } else {
    const int rows = TableRows(ws);
    Line(out, rows);
    // ValueText is used from index 1, so slot 0 is not written.
    for (int i = 1; i <= rows; ++i) Line(out, ws.ValueText[i]);
  }
  // The clamp keeps the written count within what ParseSections accepts and the loop inside the
  // table.
  const int figures = std::clamp<int>(ws.Figures.Count, 0, MaxFigures);
  Line(out, figures);
  for (int i = 0; i < figures; ++i) {
    const FigureDecoration& f = ws.Figures.Items[i];
    for (long long v : {f.X1, f.Y1, f.X2, f.Y2}) Line(out, v);
    Line(out, f.KindCode);
  }
  const int texts = std::clamp<int>(ws.Texts.Count, 0, MaxTexts);
  Line(out, texts);
  for (int i = 0; i < texts; ++i) {
    const TextDecoration& t = ws.Texts.Items[i];
    for (long long v : {t.X, t.Y, t.BackMode}) Line(out, v);
    Line(out, t.Text);
  }
  return out;
}

// When there are no bytes, nothing is saved and reason stays as the caller set it.
bool WriteImageFile(const Workspace& ws, const std::string& path, std::string* reason) {
  const std::optional<std::string> bytes = ImageFileBytes(ws);
  return bytes && platform::SaveAtomically(path, *bytes, reason);
}

// Expects content from a successful ParseImageFile: values must hold dataCount entries, and
// figures and texts must fit their tables.
ImageReadResult ApplyImageFile(Workspace& ws, const ImageFileContent& c, const std::function<void()>& beforeMapLoad) {
  ImageReadResult result;
  const std::string mapName = platform::PathFromStoredName(c.mapName);
  const bool withData = c.kind != MapBlank;
  // Both are read before anything changes: an image whose map cannot be read leaves the map
  // shown and the data table as they were.
  MapFileRead map;
  AreaListRead areas;
  const bool mapOk = platform::FileExists(MapFilePath(ws, mapName)) && (map = ReadMapFile(ws, mapName)).ok &&
                     (!withData || (areas = ReadAreaNames(ws, mapName)).ok);
  if (!mapOk) {
    result.status = ImageReadStatus::MapUnreadable;
    result.detail = "地図ファイル " + mapName + " が読めません";
    // The area list is read only after the map succeeded, so a true map.ok means that the area
    // list is what failed.
    const std::string& why = map.ok ? areas.message : map.message;
    const std::size_t at = map.ok ? areas.position : map.position;
    if (!why.empty()) result.detail += " (" + why + "、先頭から " + std::to_string(at) + " バイト)";
    return result;
  }
  // Called once both reads have succeeded and before the first change to the workspace; a failed
  // load never reaches it.
  if (beforeMapLoad) beforeMapLoad();
  ws.ScrollResetPending = true;
  AcceptMap(ws, std::move(map.map));
  if (withData) AcceptAreaList(ws, std::move(areas.list));
  if (withData) {
    ws.DataMapFile = mapName;
    ws.DataTitle = c.title;
    if (c.kind == MapChoropleth) {
      ws.ValueMin = c.valueMin;
      ws.ValueMax = c.valueMax;
      ws.ClassMethod = c.classMethod;
      ws.IndexMode = c.indexMode;
      for (int k = 0; k < 7; ++k) ws.ClassLimits[k] = c.classLimits[k];
      TidyClassLimits(ws);
    } else {
      ws.CircleRadius = c.circleRadius;
      ws.CircleRefText = c.circleRefText;
      ws.CircleBase = c.circleBase;
      ws.PlusColour = c.plusColour;
      ws.MinusColour = c.minusColour;
    }
    if (c.dataCount > 0) {
      ws.AreaCount = c.dataCount;
      // The table counts from 1, the vector from 0: with dataCount 3, slots 1 to 3 take values[0]
      // to values[2]. The remaining slots are emptied so that no text of a former table lingers
      // behind the new rows.
      for (int i = 1; i <= MaxAreas; ++i) ws.ValueText[i] = i <= c.dataCount ? c.values[i - 1] : std::string();
    }
    RefreshValues(ws);
    // The table now holds what the image file keeps, no longer the data file it was read
    // from: saving over that file would put another table into it.
    ws.DataModified = false;
    ws.DataFilePath.clear();
  }
  // Only the first Count slots are replaced; older items beyond them stay in the array but are not
  // written by ImageFileBytes.
  ws.Figures.Count = static_cast<std::int16_t>(c.figures.size());
  std::copy(c.figures.begin(), c.figures.end(), ws.Figures.Items.begin());
  ws.Texts.Count = static_cast<std::int16_t>(c.texts.size());
  std::copy(c.texts.begin(), c.texts.end(), ws.Texts.Items.begin());
  ws.MapKind = c.kind;
  result.kind = c.kind;
  result.circleBase = c.circleBase;
  return result;
}

// The whole file is parsed before the workspace is handed on, so a malformed file changes nothing
// in it.
ImageReadResult ReadImageFile(Workspace& ws, const std::string& path, const std::function<void()>& beforeMapLoad) {
  ImageReadResult result;
  const std::optional<std::string> bytes = ReadCapped(path, &result);
  if (!bytes) {
    result.status = ImageReadStatus::CannotRead;
    return result;
  }
  const ImageFileParse parsed = ParseImageFile(*bytes);
  // A file without a kind's tag is read as one that begins with its title; when that fails,
  // the likeliest fault is that it is some other file.
  const std::string notImage = "地図イメージファイルではありません (1 行目が @P, @W, @M のどれでもありません)";
  if (!parsed.ok) {
    result.status = ImageReadStatus::Malformed;
    result.detail = std::to_string(parsed.line) + " 行目: " + parsed.error;
    if (!parsed.tagged) result.detail = notImage + "。タイトルから始まるとして読むと " + result.detail;
    return result;
  }
  result = ApplyImageFile(ws, parsed.content, beforeMapLoad);
  // Almost any text can pass as an untagged image until its second line is tried as a map, so the
  // hint is given here too.
  if (result.status == ImageReadStatus::MapUnreadable && !parsed.tagged) {
    result.detail = notImage + "。タイトルから始まるとして読むと、" + result.detail;
  }
  // Set after ApplyImageFile, whose returned result replaces the whole of this one.
  result.notes = parsed.notes;
  return result;
}

}  // namespace core
