#include "platform/fonts.h"

#include <QFont>
#include <QString>

namespace platform {

namespace {
const struct {
  const char* face;
  const char* installed;
} kSubstitutes[] = {
      {"ＭＳ 明朝", "IPAexMincho"},   {"ＭＳ Ｐ明朝", "IPAexMincho"}, {"MS Mincho", "IPAexMincho"},
      {"ＭＳ ゴシック", "IPAexGothic"}, {"ＭＳ Ｐゴシック", "IPAexGothic"}, {"MS Gothic", "IPAexGothic"},
};
}  // namespace

void InstallFontSubstitutions() {
  for (const auto& s : kSubstitutes) QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.installed));
}

QStringList SubstitutedFaces() {
  QStringList faces;
  for (const auto& s : kSubstitutes) faces << QString::fromUtf8(s.face);
  return faces;
}

}  // namespace platform
