#include "platform/pdf_text.h"

#include <gtest/gtest.h>

#include "tests/support/pdf_reader.h"

#include <QBuffer>
#include <QFontMetrics>
#include <algorithm>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <sstream>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/fonts.h"

namespace {

// A one-page PDF of the toolkit's writer with the text in the face, wrapped over the page.
std::string PdfWith(const QString& text, const QString& face) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // Leaving this block destroys the painter and then the writer, which completes the PDF; the
    // bytes are only whole after it.
    QPdfWriter pdf(&buffer);
    QPainter painter(&pdf);
    QFont font(face);
    // At the writer's default 1200 dots per inch, 100 pixels are 6 points.
    font.setPixelSize(100);
    painter.setFont(font);
    painter.drawText(QRect(100, 100, pdf.width() - 200, pdf.height() - 200), Qt::TextWrapAnywhere, text);
  }
  return bytes.toStdString();
}

// The reader takes a path, so the bytes go through a file; the process id in its name keeps test
// processes running side by side apart.
std::string TextOf(const std::string& pdf) {
  const std::string path = testing::TempDir() + "pdf_text_" + std::to_string(::getpid()) + ".pdf";
  platform::SaveAtomically(path, pdf);
  const std::string out = test_support::PdfText(path);
  std::remove(path.c_str());
  return out;
}

}  // namespace

TEST(MendPdfText, KanjiSharingARadicalsGlyphCopyAsTheKanji) {
  platform::InstallFontSubstitutions();
  // A blank shares its glyph with the tab, which would come back in its place.
  const QString text = QString::fromUtf8("長野県の人口、青森～ 2020");
  for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝"}) {
    const std::string pdf = PdfWith(text, QString::fromUtf8(face));
    const std::string mended = platform::MendPdfText(pdf);
    EXPECT_EQ(mended.compare(0, pdf.size(), pdf), 0) << "an update appended to the bytes as written";
    // A search instead of an equality, as extraction may add line and page ends around the text.
    EXPECT_NE(TextOf(mended).find(text.toStdString()), std::string::npos) << face << ": " << TextOf(mended);
  }
}

TEST(MendPdfText, ManyCharactersOfOneFaceAreMendedTogether) {
  platform::InstallFontSubstitutions();
  // Two thousand kanji of the first level: a long map in one face, radicals' twins among them.
  QString text;
  // Only characters the face has are added, counting up from U+4E00, until there are 2000.
  for (char16_t c = 0x4E00; text.size() < 2000; ++c)
    if (QFontMetrics(QFont(QString::fromUtf8("ＭＳ 明朝"))).inFont(QChar(c))) text += QChar(c);
  text += QString::fromUtf8("人口長青");
  const std::string mended = platform::MendPdfText(PdfWith(text, QString::fromUtf8("ＭＳ 明朝")));
  std::string found = TextOf(mended);
  // The text wraps over many lines, and a break could fall inside a string searched for below, so
  // line and page ends go first.
  found.erase(std::remove(found.begin(), found.end(), '\n'), found.end());
  found.erase(std::remove(found.begin(), found.end(), '\f'), found.end());
  EXPECT_NE(found.find(QString::fromUtf8("人口長青").toStdString()), std::string::npos);
  EXPECT_NE(found.find(text.left(50).toStdString()), std::string::npos);
}

// Every embedded font is a subset, and the fonts say so by the tag of their descriptor.
TEST(MendPdfText, EmbeddedSubsetsCarryTheirSubsetTag) {
  platform::InstallFontSubstitutions();
  for (const char* face : {"ＭＳ 明朝", "DejaVu Sans"}) {
    const std::string path = testing::TempDir() + "pdf_fonts_" + std::to_string(::getpid()) + ".pdf";
    platform::SaveAtomically(path, platform::MendPdfText(PdfWith(QString::fromUtf8("東京2020"), QString::fromUtf8(face))));
    const std::string fonts = test_support::CommandOutput("pdffonts '" + path + "' 2>/dev/null");
    std::remove(path.c_str());
    // Below the two heading lines: name (with its tag), type, encoding, emb, sub, uni.
    const std::size_t line = fonts.find('\n', fonts.find('\n') + 1) + 1;
    ASSERT_LT(line, fonts.size()) << fonts;
    std::istringstream row(fonts.substr(line));
    std::string name;
    row >> name;
    EXPECT_EQ(name.size() > 7 ? name[6] : ' ', '+') << face << ": " << fonts;
    EXPECT_NE(fonts.find("yes yes yes"), std::string::npos) << face << ": " << fonts;
  }
}

TEST(MendPdfText, BytesItCannotReadOrNeedNothingComeBackUnchanged) {
  platform::InstallFontSubstitutions();
  // Mended once, a file needs nothing more.
  const std::string latin = platform::MendPdfText(PdfWith("Tokyo2020", "DejaVu Sans"));
  EXPECT_TRUE(platform::MendPdfText(latin) == latin);
  for (const std::string& junk : {std::string(), std::string("%PDF-1.4\ntrailer <<"), std::string("/ToUnicode 9 0 R"),
                                  std::string("1 0 obj << /BaseFont /X /ToUnicode 1 0 R >> stream\nx")}) {
    EXPECT_EQ(platform::MendPdfText(junk), junk);
  }
}
