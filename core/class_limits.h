#pragma once
// The accepted class limits of a choropleth in the form every output draws and stores them.
#include <array>
#include <string>

#include "core/workspace.h"

namespace core {

// limits[0..n-1] trimmed (cut at ";") with a blank in front of every text that does not begin
// with a blank or "-", so that positive and negative numbers line up; returns ClassTextSample.
std::string TidyClassTexts(std::array<std::string, 8>& limits, int n);

// A text as wide as the widest of the tidy limits[0..n-1]: "." when limits[n - 1] holds a
// decimal point, else " ", then "9"s.
std::string ClassTextSample(const std::array<std::string, 8>& limits, int n);

// Where limits are accepted (the data information dialog's OK, a map image file read, the
// command line's limits or proposal): the spare slot 7 emptied and the texts of every class
// tidied. Tidy texts stay as they are, so a second call changes nothing.
void TidyClassLimits(Workspace& ws);

}  // namespace core
