#pragma once
// The index (.shx) of a Shapefile checked against the records it points at: the library reads
// records through it, and an index that points every entry at one record would draw that
// record for every area without a word.
#include <string>

#include "convert/idt_text.h"

namespace convert::gis {

// For a .shp file: its index, when there is one beside it (in any letter case), must hold one
// entry per record, in the order of the records, each pointing at a record of that number and
// length inside the file. A failure names the first entry that does not.
Outcome CheckShapeIndex(const std::string& shpPath);

}  // namespace convert::gis
