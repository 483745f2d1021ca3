#include "platform/pdf_text.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/fonts.h"

namespace {

// A one-page PDF of the toolkit's writer with the text in the face.
std::string PdfWith(const QString& text, const QString& face) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    QPainter painter(&pdf);
    QFont font(face);
    font.setPixelSize(200);
    painter.setFont(font);
    painter.drawText(100, 400, text);
  }
  return bytes.toStdString();
}

std::string TextOf(const std::string& pdf) {
  const std::string path = testing::TempDir() + "pdf_text_" + std::to_string(::getpid()) + ".pdf";
  platform::SaveAtomically(path, pdf);
  std::string out;
  if (FILE* p = ::popen(("pdftotext '" + path + "' -").c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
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
    EXPECT_NE(TextOf(mended).find(text.toStdString()), std::string::npos) << face << ": " << TextOf(mended);
  }
}

TEST(MendPdfText, BytesItCannotReadOrNeedNothingComeBackUnchanged) {
  platform::InstallFontSubstitutions();
  const std::string latin = PdfWith("Tokyo2020", "DejaVu Sans");
  EXPECT_TRUE(platform::MendPdfText(latin) == latin);
  for (const std::string& junk : {std::string(), std::string("%PDF-1.4\ntrailer <<"), std::string("/ToUnicode 9 0 R"),
                                  std::string("1 0 obj << /BaseFont /X /ToUnicode 1 0 R >> stream\nx")}) {
    EXPECT_EQ(platform::MendPdfText(junk), junk);
  }
}
