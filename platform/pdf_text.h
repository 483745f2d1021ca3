#pragma once
// The toolkit's PDF writer maps each glyph back to the first character of the font that
// uses it, so a kanji whose glyph a radical shares (人 and ⼈, 長 and ⻑) or "～" (shared
// with "〜") copies and searches as the wrong character. Every character we draw is a
// Shift-JIS one: the mend maps such glyphs to the Shift-JIS character of the same glyph.
// The writer embeds subsets of the fonts but names only their descriptors with the subset
// tag: the mend gives the font dictionaries the same tagged name.
#include <string>

namespace platform {

// The PDF with its ToUnicode maps and font names mended by an incremental update; bytes it
// cannot read, or a file that needs nothing, come back unchanged.
std::string MendPdfText(const std::string& pdf);

}  // namespace platform
