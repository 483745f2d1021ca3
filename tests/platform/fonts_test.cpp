// The faces that stand in for the configured ones, and how small text is drawn.
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/painter_device.h"
#include "platform/text_codec.h"

namespace {

QFont Face(const char* utf8, int pixels) {
  QFont font(QString::fromUtf8(utf8));
  font.setPixelSize(pixels);
  platform::SetRenderingForSize(font);
  return font;
}

}  // namespace

TEST(FontSubstitution, ConfiguredFacesDrawWithTheIpaFaces) {
  const struct {
    const char *face, *installed;
  } cases[] = {{"ＭＳ 明朝", "IPAMincho"},
               {"ＭＳ ゴシック", "IPAGothic"},
               {"ＭＳ Ｐ明朝", "IPAPMincho"},
               {"ＭＳ Ｐゴシック", "IPAPGothic"}};
  for (const auto& c : cases) EXPECT_EQ(QFontInfo(Face(c.face, 12)).family(), c.installed) << c.face;
}

// The data grid, the legend columns and the byte limits count a half-width character as
// exactly half a full-width one, at the grid's size and the map's default sizes.
TEST(FontSubstitution, HalfWidthIsExactlyHalfOfFullWidth) {
  const QString half = QStringLiteral("HOKKAIDOwmil18.,-|");
  const QString full = QString::fromUtf8("北海道ＷＭあいシツソン　１８．，－｜");
  ASSERT_EQ(half.size(), 18);
  ASSERT_EQ(full.size(), 18);
  for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
    for (int pixels : {8, 12, 13, 16}) {
      QFontMetrics fm(Face(face, pixels));
      EXPECT_EQ(2 * fm.horizontalAdvance(half), fm.horizontalAdvance(full)) << face << " " << pixels;
    }
  }
}

// Hinting turns the "8" of the small Mincho digits into a "3": below 13 pixels the map's
// fonts are drawn unhinted and antialiased, larger ones as the system draws them.
TEST(FontRendering, SmallMapFontsAreUnhintedAndAntialiased) {
  const struct {
    int height;  // as in a font record: negative for a character height
    bool small;
  } cases[] = {{-8, true}, {-12, true}, {12, true}, {-13, false}, {-16, false}, {40, false}};
  for (const auto& c : cases) {
    platform::FontSpec spec;
    spec.face = platform::Utf8ToSjis("ＭＳ 明朝");
    spec.height = c.height;
    const QFont font = platform::PainterDevice::ToQFont(spec);
    EXPECT_EQ(font.hintingPreference(), c.small ? QFont::PreferNoHinting : QFont::PreferDefaultHinting) << c.height;
    EXPECT_EQ((font.styleStrategy() & QFont::PreferAntialias) != 0, c.small) << c.height;
    EXPECT_FALSE(font.styleStrategy() & QFont::NoAntialias) << c.height;
  }
}
