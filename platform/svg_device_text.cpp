#include "platform/svg_device_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QStringList>
#include <algorithm>

#include "platform/painter_device.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

// Measured on an image, as the picture files are drawn.
const QPaintDevice* MeasuringDevice() {
  static const QImage image(1, 1, QImage::Format_RGB32);
  return &image;
}

// A CSS string: quotes and backslashes escaped.
std::string Quoted(const QString& name) {
  std::string out = "'";
  for (char c : name.toStdString()) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

const char* GenericFamily(const QStringList& names, const QFont& font) {
  for (const QString& name : names) {
    if (name.contains(QStringLiteral("ゴシック")) || name.contains(QStringLiteral("ｺﾞｼｯｸ")) ||
        name.contains(QLatin1String("Gothic"), Qt::CaseInsensitive) ||
        name.contains(QLatin1String("Sans"), Qt::CaseInsensitive))
      return "sans-serif";
    if (name.contains(QStringLiteral("明朝")) || name.contains(QLatin1String("Mincho"), Qt::CaseInsensitive) ||
        name.contains(QLatin1String("Serif"), Qt::CaseInsensitive))
      return "serif";
  }
  return QFontInfo(font).fixedPitch() ? "monospace" : "serif";
}

}  // namespace

SvgTextMetrics::SvgTextMetrics(const FontSpec& spec)
    : font_(PainterDevice::ToQFont(spec)),
      metrics_(font_, MeasuringDevice()),
      families_(FontFamilyList(font_)) {}

TextSize SvgTextMetrics::Extent(const std::string& sjis) const {
  return {metrics_.horizontalAdvance(ToUnicode(sjis)), metrics_.height()};
}

std::string FontFamilyList(const QFont& font) {
  QStringList names;
  auto add = [&names](const QString& name) {
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names << name;
  };
  add(font.family());
  // The faces the program's substitution table puts in place of the configured one (the
  // toolkit keeps them in lower case: the installed spelling is taken where there is one),
  // then the face the text was measured with.
  const QStringList installed = QFontDatabase::families();
  for (const QString& substitute : QFont::substitutes(font.family())) {
    auto match = std::find_if(installed.begin(), installed.end(), [&](const QString& family) {
      return family.compare(substitute, Qt::CaseInsensitive) == 0;
    });
    add(match != installed.end() ? *match : substitute);
  }
  add(QFontInfo(font).family());
  std::string list;
  for (const QString& name : names) list += Quoted(name) + ", ";
  return list + GenericFamily(names, font);
}

}  // namespace platform
