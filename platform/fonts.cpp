#include "platform/fonts.h"

#include <QFont>
#include <QString>

namespace platform {

namespace {
// "ＭＳ 明朝" and "ＭＳ ゴシック" draw a half-width character exactly half as wide as a
// full-width one, and the data grid, the legend columns and the byte limits count on it: they
// stand for the fixed-pitch IPA faces. The "Ｐ" faces are proportional, as are the IPA P faces.
const struct {
  const char* face;
  const char* installed;
} kSubstitutes[] = {
    {"ＭＳ 明朝", "IPAMincho"},      {"ＭＳ Ｐ明朝", "IPAPMincho"},      {"MS Mincho", "IPAMincho"},
    {"MS PMincho", "IPAPMincho"},    {"ＭＳ ゴシック", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS Gothic", "IPAGothic"},      {"MS PGothic", "IPAPGothic"},
};
}  // namespace

void InstallFontSubstitutions() {
  for (const auto& s : kSubstitutes) QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.installed));
}

void SetRenderingForSize(QFont& font) {
  const int pixels = font.pixelSize();
  if (pixels <= 0 || pixels >= kHintedFromPixels) return;
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy((font.styleStrategy() & ~QFont::NoAntialias) | QFont::PreferAntialias));
}

QStringList SubstitutedFaces() {
  QStringList faces;
  for (const auto& s : kSubstitutes) faces << QString::fromUtf8(s.face);
  return faces;
}

}  // namespace platform
