#pragma once
// Face names configured in files and records stay as written ("ＭＳ 明朝"); the toolkit is told
// which installed face stands in for them.
namespace platform {

// Maps the Japanese Windows faces onto the installed IPAex faces. Call once after the
// application object exists.
void InstallFontSubstitutions();

}  // namespace platform
