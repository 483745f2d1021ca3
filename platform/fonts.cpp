#include "platform/fonts.h"

#include <QFont>
#include <QString>

namespace platform {

void InstallFontSubstitutions() {
  const struct {
    const char* face;
    const char* installed;
  } kSubstitutes[] = {
      {"ＭＳ 明朝", "IPAexMincho"},   {"ＭＳ Ｐ明朝", "IPAexMincho"}, {"MS Mincho", "IPAexMincho"},
      {"ＭＳ ゴシック", "IPAexGothic"}, {"ＭＳ Ｐゴシック", "IPAexGothic"}, {"MS Gothic", "IPAexGothic"},
  };
  for (const auto& s : kSubstitutes) QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.installed));
}

}  // namespace platform
