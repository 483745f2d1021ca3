#pragma once
// The style sheet and the script of the web page, kept apart from the code that writes it.

namespace map {

// The page's look: the map at its drawn size or narrower, the tooltip, the table.
extern const char* const WebPageStyle;

// Shows the tooltip of the area under the pointer, under a tap or with the keyboard focus,
// and sorts the data table by the column whose header is pressed (again: the other way).
extern const char* const WebPageScript;

}  // namespace map
