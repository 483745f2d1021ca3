#pragma once
// Face names configured in files and records stay as written ("ＭＳ 明朝"); the toolkit is told
// which installed face stands in for them.
#include <QStringList>

namespace platform {

// Maps the Japanese Windows faces onto the installed IPAex faces. Call once after the
// application object exists.
void InstallFontSubstitutions();
// The faces InstallFontSubstitutions maps, as they are written in records and files.
QStringList SubstitutedFaces();

}  // namespace platform
