// The metafile copy's three flavours: one picture, the bitmap copy's, at one physical size.
#include "map/map_clipboard.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <filesystem>

#include "core/start_up.h"
#include "map/data_map_render.h"
#include "map/headless_view.h"
#include "map/render_pass.h"
#include "platform/scripted_host.h"
#include "platform/wmf_format.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The sample's choropleth shown as the menu command shows it.
struct SampleMap {
  testing_support::ProgramFolder folder{"map_clipboard_test"};
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  platform::ScriptedHost host;
  SampleMap() {
    // The data file is opened from the program folder rather than from the sources, so both
    // samples are copied there before the start-up and the load.
    for (const char* name : {"全国２.IDT", "人口2020.DAT"}) folder.Copy(fs::path(SOURCE_DIR "/resources/maps") / name);
    core::StartUp(*ws, core::StartUpInputFor({"tiruma2"}));
    map::HeadlessView view;
    EXPECT_TRUE(map::OpenDataFile(*ws, host, (folder.dir / "人口2020.DAT").string()));
    EXPECT_TRUE(map::ShowDataMap(*ws, host, view, map::DataMapKind::Choropleth, 0));
    // Comes last, so that the resources are made from the settings and the map as the steps above
    // left them.
    map::CreateDrawingResources(res, *ws);
  }
};

// Millimetres of an SVG length given in mm.
double SvgMillimetres(const QString& doc, const char* attribute) {
  // [^>]* keeps the search inside the opening svg tag, and only a length in mm matches. A missing
  // one gives -1, which can equal none of the expected sizes.
  const QRegularExpression length(QString("<svg [^>]*%1=\"([0-9.]+)mm\"").arg(attribute));
  const QRegularExpressionMatch m = length.match(doc);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

TEST(MetafileCopy, FlavoursShowTheBitmapCopysPictureAtOnePhysicalSize) {
  SampleMap m;
  m.ws->WindowColour = 0xFFFFE0;  // the PNG is on the window's colour, as the bitmap copy
  // The plain copy and the one with both flags set; the number also picks the reference picture.
  for (std::uint8_t flags : {std::uint8_t(0), std::uint8_t(map::Monochrome | map::NoText)}) {
    std::unique_ptr<QMimeData> mime = map::MetafileMime(*m.ws, m.res, flags);
    ASSERT_NE(mime, nullptr);
    const QImage png = QImage::fromData(mime->data("image/png"));
    const QImage bitmap = map::MapBitmap(*m.ws, m.res, flags);
    ASSERT_EQ(png.size(), bitmap.size());
    // Tolerance 0: the PNG must equal the bitmap copy exactly, while the stored reference is
    // allowed small differences.
    EXPECT_EQ(test_support::DifferingPixels(png, bitmap, 0), 0) << int(flags);
    EXPECT_TRUE(test_support::MatchesReferenceImage(
        png, FIXTURE_DIR "/pictures/metafile_copy_" + std::to_string(flags) + ".png", {8, 50}));

    // 640 x 600 map pixels are 64 x 60 mm in each flavour.
    const QByteArray wmf = mime->data(map::WmfMimeType);
    // In a placeable header the words at 10 and 12 are the right and bottom edges and the word at
    // 14 is the units per inch. With 254 units per inch, for instance, an edge at 640 gives 640 x
    // 25.4 / 254 = 64 mm.
    const auto* header = reinterpret_cast<const unsigned char*>(wmf.constData());
    const double inch = platform::wmf::GetWord(header + 14);
    EXPECT_DOUBLE_EQ(platform::wmf::GetWord(header + 10) * 25.4 / inch, 64.0);
    EXPECT_DOUBLE_EQ(platform::wmf::GetWord(header + 12) * 25.4 / inch, 60.0);
    // The PNG carries its size as pixels per metre: 640 pixels at 10000 per metre are 64 mm.
    EXPECT_DOUBLE_EQ(png.width() * 1000.0 / png.dotsPerMeterX(), 64.0);
    EXPECT_DOUBLE_EQ(png.height() * 1000.0 / png.dotsPerMeterY(), 60.0);
    const QString svg = QString::fromUtf8(mime->data("image/svg+xml"));
    EXPECT_DOUBLE_EQ(SvgMillimetres(svg, "width"), 64.0);
    EXPECT_DOUBLE_EQ(SvgMillimetres(svg, "height"), 60.0);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 640 600\""));
  }
}
