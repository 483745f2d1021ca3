#pragma once
// Opening the file named on the command line by its kind, once every window exists.
#include <functional>
#include <string>

#include "core/workspace.h"
#include "platform/host.h"

namespace frame {

struct MapImageRead {
  enum Kind { Failed, Blank, Choropleth, Circle } kind = Failed;
  long double circleBase = 0.0L;  // the base value the image was drawn with (circle maps)
};

// The readers of the other windows, each taking the path; each reports its own failures. A
// metafile reader left empty stands for a kind this build cannot open yet: a notice says so and
// the base map is used.
struct StartFileReaders {
  std::function<bool(const std::string&)> ReadDataFile;       // into the data table
  std::function<MapImageRead(const std::string&)> ReadMapImage;
  std::function<bool(const std::string&)> LoadMetafile;       // as the map window's background
  std::function<void()> LoadEditFields;                       // data table into the grid's fields
};

// Tests ws.StartFile for the data extension, ".TRX", ".WMF" and ".IDT" in that order and
// opens it with the matching reader; falls back to the base map's area list, and reports an
// unreadable base map with message 2 (BaseMap is then emptied). A missing file is named in
// a message. Nothing when StartFile is empty.
void OpenStartFile(core::Workspace& ws, platform::Host& host, const StartFileReaders& readers);

}  // namespace frame
