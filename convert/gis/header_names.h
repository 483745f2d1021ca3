#pragma once
// The names the areas of an imported map get in its header: Shift-JIS of at most 18 bytes, and
// never two alike unless the source's names are alike too (伊達市 of two prefectures stays
// 伊達市 twice, told apart by their codes).
#include <string>
#include <vector>

#include "convert/gis/source_map.h"

namespace convert::gis {

// One header name per area, in the areas' order; *warnings gets the names that were cut, that
// lost characters Shift-JIS cannot hold, and those changed to stay apart.
std::vector<std::string> HeaderNames(const std::vector<SourceArea>& areas, std::vector<std::string>* warnings);

}  // namespace convert::gis
