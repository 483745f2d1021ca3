#pragma once
// Face names configured in files and records stay as written ("ＭＳ 明朝"); the toolkit is told
// which installed face stands in for them.
#include <QFont>
#include <QStringList>

namespace platform {

// Maps the configured Japanese faces onto the installed IPA faces. Call once after the
// application object exists.
void InstallFontSubstitutions();
// The faces InstallFontSubstitutions maps, as they are written in records and files.
QStringList SubstitutedFaces();

// Text below this many pixels is drawn from the outlines, antialiased and without hinting:
// hinting snaps the thin strokes of the Mincho digits so that an "8" loses its left side and
// reads as "3". From this size on the default hinting keeps the strokes sharp.
constexpr int kHintedFromPixels = 13;
// Chooses hinting and antialiasing for the font's pixel size; call after the size is set.
void SetRenderingForSize(QFont& font);

}  // namespace platform
