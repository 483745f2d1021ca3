// The map's web page: the SVG picture inside unchanged, nothing fetched, texts from the data
// kept as text, and in headless Chromium the tooltips, the sorted table and the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>

#include "map/render_command.h"
#include "platform/file_io.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct SampleFolder : testing_support::ProgramFolder {
  SampleFolder() : ProgramFolder("web_page_test") {
    for (const char* name : {"maps/全国２.IDT", "maps/人口2020.DAT", "settings/tiruma2.INI"})
      Copy(fs::path(SOURCE_DIR "/resources") / name);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Renders a data file of the folder into `output`; the file's bytes.
  std::string Render(const std::string& input, const std::string& output,
                     std::optional<map::DataMapKind> kind = std::nullopt) const {
    map::RenderRequest request;
    request.input = Path(input);
    request.output = Path(output);
    request.kind = kind;
    std::ostringstream errors;
    EXPECT_EQ(map::RunRenderCommand(request, errors), 0) << errors.str();
    return platform::ReadFileBytes(Path(output)).value_or("");
  }
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(WebPage, HoldsTheSvgPictureOneOutlinePerAreaAndNothingToFetch) {
  SampleFolder folder;
  const std::string svg = folder.Render("人口2020.DAT", "map.svg");
  const std::string page = folder.Render("人口2020.DAT", "map.html");
  ASSERT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"ja\">", 0), 0u);
  EXPECT_LT(page.size(), 150u * 1024);
  // The picture is the SVG file without its XML declaration.
  ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(page.find(svg.substr(svg.find('\n') + 1)), std::string::npos);
  EXPECT_EQ(Count(page, "<path tabindex=\"0\""), 47);
  EXPECT_NE(page.find("aria-label=\"東京都 14047594 (3633202 ～)\""), std::string::npos);
  EXPECT_EQ(Count(page, "<tr><td"), 47);
  // Only references within the page: no source, link, import or address to load.
  const std::string withoutNamespaces =
      QString::fromStdString(page)
          .remove(QRegularExpression(R"re(xmlns(:xlink)?="http://www\.w3\.org/(2000/svg|1999/xlink)")re"))
          .toStdString();
  for (const char* outside : {"http:", "https:", "//", "src=", "@import", "<link", "<iframe", "fetch(", "XMLHttp"})
    EXPECT_EQ(withoutNamespaces.find(outside), std::string::npos) << outside;
  EXPECT_EQ(Count(page, "href=\""), Count(page, "href=\"#"));
  EXPECT_EQ(Count(page, "url("), Count(page, "url(#"));
}

TEST(WebPage, KeepsTheDataFilesTextsAsTextAndMarksAMissingValue) {
  SampleFolder folder;
  // The title line and Hokkaido's value of the sample replaced: markup in the title, no value.
  std::string data = platform::ReadFileBytes(folder.Path("人口2020.DAT")).value();
  const std::size_t title = data.find("\r\n") + 2, value = data.find("\r\n", title) + 2;
  data.replace(value, data.find("\r\n", value) - value, "");
  data.replace(title, data.find("\r\n", title) - title, "<script>alert(\"x\")</script>&'");
  std::ofstream(folder.Path("markup.DAT"), std::ios::binary) << data;
  const std::string page = folder.Render("markup.DAT", "markup.html");
  EXPECT_EQ(Count(page, "<script>"), 1);  // the page's own
  EXPECT_NE(page.find("<h1>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&amp;&#39;</h1>"), std::string::npos);
  EXPECT_NE(page.find("aria-label=\"北海道 値なし\" data-n=\"北海道\" data-v=\"\""), std::string::npos);
  EXPECT_NE(page.find("<td>北海道</td><td class=\"n\" data-k=\"\"></td><td data-k=\"\"></td>"), std::string::npos);
}

// A circle reaching over its neighbours answers for its own area: the circles lie over all
// outlines, one for each area with a value, and take no keyboard stop of their own.
TEST(WebPage, CircleGraphsCirclesAnswerForTheirAreas) {
  SampleFolder folder;
  const std::string page = folder.Render("人口2020.DAT", "circles.html", map::DataMapKind::Circle);
  EXPECT_EQ(Count(page, "<path tabindex=\"0\""), 47);
  EXPECT_EQ(Count(page, "<path data-n="), 47);
  const std::size_t tokyo = page.find("<path data-n=\"東京都\" data-v=\"14047594\" d=\"M");
  ASSERT_NE(tokyo, std::string::npos);
  EXPECT_GT(tokyo, page.rfind("<path tabindex"));
  EXPECT_EQ(page.find("data-r="), std::string::npos);  // no classes on a circle graph
}

TEST(WebPage, BlankMapHasTheOutlinesNamesAndNoTable) {
  SampleFolder folder;
  const std::string page = folder.Render("全国２.IDT", "blank.html");
  EXPECT_EQ(Count(page, "<path tabindex=\"0\""), 47);
  EXPECT_NE(page.find("data-n=\"沖縄県\" d=\"M"), std::string::npos);
  EXPECT_EQ(page.find("data-v="), std::string::npos);
  EXPECT_EQ(page.find("<table"), std::string::npos);
}

// The page opened from its file in headless Chromium, driven by a small script over
// chromedriver: what the pointer, a tap and the keyboard show, the sorted table, and a
// screenshot of the picture against the PNG of the same map.
TEST(WebPage, InABrowserShowsTooltipsSortsItsTableAndLooksLikeThePng) {
  if (QStandardPaths::findExecutable("chromium").isEmpty()) GTEST_SKIP() << "chromium is not installed";
  SampleFolder folder;
  folder.Render("人口2020.DAT", "map.html");
  folder.Render("人口2020.DAT", "map.png");
  QProcess driver;
  driver.start("python3", {SOURCE_DIR "/tests/map/web_page_browser.py", QString::fromStdString(folder.Path("map.html")),
                           QString::fromStdString(folder.Path("shot.png")), "北海道"});
  ASSERT_TRUE(driver.waitForFinished(120000));
  ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
  const QJsonObject report = QJsonDocument::fromJson(driver.readAllStandardOutput()).object();
  const QString hokkaido = "北海道\n値: 5224614\n区分: 3633202 ～";
  EXPECT_TRUE(report["tip_before"].isNull());
  EXPECT_EQ(report["focused"].toString(), "北海道");
  EXPECT_EQ(report["tip_focus"].toString(), hokkaido);
  EXPECT_TRUE(report["tip_escape"].isNull());
  ASSERT_TRUE(report["point"].isArray()) << "no point of Hokkaido under the pointer";
  EXPECT_EQ(report["tip_hover"].toString(), hokkaido);
  EXPECT_TRUE(report["tip_away"].isNull());
  EXPECT_EQ(report["tip_tap"].toString(), hokkaido);
  EXPECT_EQ(report["ascending"].toArray(), QJsonArray({"鳥取県", "島根県", "高知県"}));
  EXPECT_EQ(report["descending"].toArray(), QJsonArray({"東京都", "神奈川県", "大阪府"}));
  EXPECT_EQ(report["requests"].toArray(), QJsonArray());
  // The browser smooths the texts in its own way (about 1700 pixels of the legend and the
  // islands' coasts differ); outlines and fills land on the same pixels.
  const QImage shot(QString::fromStdString(folder.Path("shot.png")));
  EXPECT_TRUE(test_support::MatchesReferenceImage(shot, folder.Path("map.png"), {64, 2500}));
}

}  // namespace
