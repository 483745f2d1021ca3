#pragma once
// The map image file (.TRX): what it takes to draw the current map again later. A text file
// in Shift-JIS with CR LF, one field per line: the kind's tag ("@P" choropleth, "@W" blank
// map, "@M" circle graph), the title, the base map's name, the classes or circle settings,
// "#", the value texts, the figures and the texts. Outlines come from the base map itself and
// drawing settings from the settings file when the image is read back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace.h"

namespace core {

// The file's real notation: 23 characters, a blank (or "-"), one digit, ".", 14 digits, "E",
// the exponent's sign and 4 digits; 15 significant digits, rounded. 150 is
// " 1.50000000000000E+0002".
std::string ImageFileReal(long double x);

// Everything a map image file holds, read into a staging record so that a file refused
// half-way changes nothing in the workspace.
struct ImageFileContent {
  std::uint8_t kind = MapChoropleth;  // MapBlank, MapChoropleth or MapCircle
  std::string title;                  // Shift-JIS
  std::string mapName;                // the base map's name as stored (Shift-JIS)
  Real48 valueMin, valueMax;
  std::int16_t classMethod = 1, indexMode = 1;
  std::array<std::string, 7> classLimits;
  std::int16_t circleRadius = 10;
  std::string circleRefText;
  Real48 circleBase;
  std::int16_t plusColour = 7, minusColour = 1;
  std::int16_t dataCount = 0;       // N of the data section; values only when N > 0
  std::vector<std::string> values;  // rows 1..N
  std::vector<FigureDecoration> figures;
  std::vector<TextDecoration> texts;
};

struct ImageFileParse {
  bool ok = false;
  bool tagged = false;  // line 1 is a kind's tag, not a title
  ImageFileContent content;
  std::size_t line = 0;  // 1-based line of the fault
  std::string error;     // what is wrong there (UTF-8), for the command line
  std::vector<std::string> notes;  // UTF-8, "N 行目: ...": texts cut to their field
};

// Reads a map image file's bytes. Refused: a missing line or number (a cut file), a number
// that is malformed or beyond its range (boundary rule 1..2, legend mode 0..7, colours 0..8,
// 0..3440 values, 0..240 figures or texts, a kind code 0..255, 16-bit coordinates), a line
// longer than its field, control bytes in a text. A title longer than 255 bytes and a
// decoration text longer than 80 are cut on a whole character, with a note.
ImageFileParse ParseImageFile(std::string_view bytes);

// The base map's name the image of the workspace stores: the data's map for a choropleth or
// circle graph, the loaded map for a blank map; relative to the program folder when it lies
// there. A path, UTF-8.
std::string ImageFileMapName(const Workspace& ws);

// The bytes of the workspace's map image; nullopt when no map is drawn or the base map's name
// has a character Shift-JIS cannot hold.
std::optional<std::string> ImageFileBytes(const Workspace& ws);

// Writes the map image atomically (the previous file stays intact on any failure). False
// when nothing could be written, without writing when ImageFileBytes refuses.
bool WriteImageFile(const Workspace& ws, const std::string& path, std::string* reason = nullptr);

enum class ImageReadStatus {
  Ok,
  CannotRead,     // missing, not a regular file, too large or unreadable
  Malformed,      // refused by ParseImageFile; nothing changed
  MapUnreadable,  // the base map it names cannot be read
};

struct ImageReadResult {
  ImageReadStatus status = ImageReadStatus::Ok;
  std::uint8_t kind = MapNone;  // the kind now shown
  long double circleBase = 0.0L;  // the circle graph's base value as the file held it
  std::string detail;             // UTF-8: why it failed, for the command line
  std::vector<std::string> notes; // UTF-8: what was cut on reading (ParseImageFile)
  bool ok() const { return status == ImageReadStatus::Ok; }
};

// Puts a parsed image into the workspace: the base map is read for drawing and, for a
// choropleth or circle graph, its area list; once both are read, beforeMapLoad (the map
// window's reset) runs and they become the loaded map and the data table's rows, then the
// title, settings, values (converted again) and decorations, the table unmodified and
// belonging to no data file. When the base map cannot be read nothing changes.
ImageReadResult ApplyImageFile(Workspace& ws, const ImageFileContent& content,
                               const std::function<void()>& beforeMapLoad = {});

// Reads the file at path and applies it; a file that cannot be read or is refused changes
// nothing (beforeMapLoad does not run).
ImageReadResult ReadImageFile(Workspace& ws, const std::string& path,
                              const std::function<void()>& beforeMapLoad = {});

}  // namespace core
