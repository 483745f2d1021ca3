#pragma once
// The one rule for every text that goes into the data table (typed, pasted or read from a
// file): no control character and no character split by the byte limit. A CR or LF left in a
// title or value would be written as a line break of its own and shift every later row of
// the data file.
#include <string>
#include <string_view>

namespace data {

// text without control characters (bytes below 20h): a run of them inside the text becomes
// one blank, a run at either end is dropped. A lead byte left without its second byte (at
// the end, or before a byte that cannot be a second byte, such as a control or a blank) is
// dropped too.
std::string WithoutControls(std::string_view text);

// The title as the table stores it: WithoutControls, cut to 255 bytes between characters.
std::string TableTitle(std::string_view text);
// A value as a data file holds it: WithoutControls, cut to 11 bytes between characters.
std::string TableValue(std::string_view text);
// A value typed or pasted: WithoutControls, then TrimField (remark and blanks), then cut.
std::string TypedValue(std::string_view text);

}  // namespace data
