#include "map/installed_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include "platform/qt_text.h"

namespace map {
namespace {

// The platform's logical-font constants for what enumeration reports.
constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint8_t kFixedPitch = 1, kVariablePitch = 2;
constexpr std::uint8_t kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30;

}  // namespace

bool FillFromInstalled(core::FontRecord& record) {
  QString face = platform::ToUnicode(record.FaceName);
  QFont font(face);
  QFontInfo info(font);
  // A face counts as installed when it or its substitute resolves to a real family.
  QStringList candidates = QFont::substitutes(face);
  candidates.prepend(face);
  bool found = false;
  const QStringList families = QFontDatabase::families();
  for (const QString& c : candidates) {
    if (families.contains(c, Qt::CaseInsensitive)) found = true;
  }
  if (!found) return false;
  record.Weight = info.bold() ? 700 : 400;
  record.Italic = info.italic() ? 1 : 0;
  record.CharSet = QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Japanese) ? kShiftJisCharset : 0;
  // A face whose half-width letters all take one cell is fixed-pitch, even when it also holds
  // full-width characters of two cells and the toolkit calls it proportional for that.
  const QFontMetrics metrics(font);
  const bool fixed = info.fixedPitch() || metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
  std::uint8_t family = kFamilyRoman;
  if (info.styleHint() == QFont::SansSerif) family = kFamilySwiss;
  if (fixed) family = kFamilyModern;
  record.PitchAndFamily = static_cast<std::uint8_t>((fixed ? kFixedPitch : kVariablePitch) | family);
  record.Escapement = record.Orientation = 0;
  record.Underline = record.StrikeOut = 0;
  return true;
}

void FillMapFonts(core::Workspace& ws) {
  core::FontRecord* mapFonts[] = {&ws.TitleFont, &ws.IndexFont, &ws.FancyFont, &ws.AreaFont};
  for (core::FontRecord* record : mapFonts) {
    std::int32_t height = record->Height;
    FillFromInstalled(*record);
    record->Height = height;
    record->Width = 0;
  }
}

}  // namespace map
