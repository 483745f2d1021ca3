// The map as a metafile: the saved file's header, the clipboard picture's mapping, pictures
// without texts, a larger background, and an independent reader's drawing of our file.
#include "map/metafile_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/start_up.h"
#include "map/background_metafile.h"
#include "map/data_map_render.h"
#include "map/map_transform.h"
#include "map/headless_view.h"
#include "map/render_command.h"
#include "map/render_pass.h"
#include "map/render_pipeline.h"
#include "platform/file_io.h"
#include "platform/painter_device.h"
#include "platform/recording_device.h"
#include "platform/scripted_host.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"
#include "platform/wmf_recorder.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder with the shipped map of Japan and its sample data, default settings.
struct SampleFolder : testing_support::ProgramFolder {
  SampleFolder() : ProgramFolder("metafile_test") {
    for (const char* name : {"全国２.IDT", "人口2020.DAT"}) Copy(fs::path(SOURCE_DIR "/resources/maps") / name);
  }
  std::string Data() const { return (dir / "人口2020.DAT").string(); }
  std::string File(const char* name) const { return (dir / name).string(); }
};

// The sample's choropleth shown as the menu command shows it.
struct SampleMap {
  SampleFolder folder;
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  platform::ScriptedHost host;
  SampleMap() {
    core::StartUp(*ws, core::StartUpInputFor({"tiruma2"}));
    map::HeadlessView view;
    EXPECT_TRUE(map::OpenDataFile(*ws, host, folder.Data()));
    EXPECT_TRUE(map::ShowDataMap(*ws, host, view, map::DataMapKind::Choropleth, 0));
    map::CreateDrawingResources(res, *ws);
  }
};

std::vector<std::string> Played(const std::string& wmf, const char* prefix) {
  platform::WmfRead read = platform::ReadWmf(wmf);
  EXPECT_TRUE(read.picture) << read.error;
  platform::RecordingDevice dev;
  if (read.picture) read.picture->Play(dev);
  return dev.Calls(prefix);
}

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

TEST(MetafileExport, SavedFileStartsWithThePlaceableHeaderAndRecordsNoMapping) {
  SampleMap m;
  const std::string saved = map::MetafileFileBytes(*m.ws, m.res, 0);
  const unsigned char start[10] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Bytes(saved)[i], start[i]) << i;
  EXPECT_EQ(platform::wmf::GetWord(Bytes(saved) + 10), 640);  // the map's extent
  EXPECT_EQ(platform::wmf::GetWord(Bytes(saved) + 12), 600);
  const unsigned char units[6] = {0x40, 0x02, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Bytes(saved)[14 + i], units[i]) << i;
  EXPECT_EQ(saved.substr(0, 22), platform::wmf::PlaceableHeader(0, 0, 640, 600));
  EXPECT_TRUE(Played(saved, "SetWindow").empty());

  // The clipboard's picture: 640 x 400 pixels are 64 mm x 40 mm, the mapping recorded first.
  m.ws->DrawScaleY = 400.0 / 600.0;
  const std::string clip = map::ClipboardMetafileBytes(*m.ws, m.res, 0);
  const std::uint16_t inch = platform::wmf::GetWord(Bytes(clip) + 14);
  EXPECT_EQ(platform::wmf::GetWord(Bytes(clip) + 10) * 254 / inch, 640);  // tenths of a millimetre
  EXPECT_EQ(platform::wmf::GetWord(Bytes(clip) + 12) * 254 / inch, 400);
  const unsigned char* first = Bytes(clip) + 22 + 18;
  EXPECT_EQ(platform::wmf::GetWord(first + 4), platform::wmf::SetMapMode);
  EXPECT_EQ(platform::wmf::GetWord(first + 6), platform::wmf::MmAnisotropic);
  EXPECT_EQ(platform::wmf::GetWord(first + 8 + 4), platform::wmf::SetWindowExt);
  EXPECT_EQ(platform::wmf::GetWord(first + 8 + 6), 400);
  EXPECT_EQ(platform::wmf::GetWord(first + 8 + 8), 640);
}

TEST(MetafileExport, PictureOnlyLeavesOutTextsAndKeepsEverythingElse) {
  SampleMap m;
  const std::string all = map::MetafileFileBytes(*m.ws, m.res, 0);
  const std::string picture = map::MetafileFileBytes(*m.ws, m.res, map::NoText);
  EXPECT_GT(Played(all, "TextOut").size(), 5u);  // title and legend
  EXPECT_TRUE(Played(picture, "TextOut").empty());
  for (const char* kind : {"Polygon", "Rectangle", "Ellipse", "LineTo", "Polyline"})
    EXPECT_EQ(Played(all, kind), Played(picture, kind)) << kind;
}

TEST(MetafileExport, MonochromeDrawsEveryLineBlack) {
  SampleMap m;
  m.ws->WindowTextColour = 0x0000FF;
  map::CreatePens(m.res, *m.ws, 1.0);
  for (std::uint8_t flags : {std::uint8_t(0), std::uint8_t(map::Monochrome)}) {
    std::vector<std::string> pens = Played(map::MetafileFileBytes(*m.ws, m.res, flags), "Pen ");
    const bool blue = std::any_of(pens.begin(), pens.end(), [](const std::string& p) { return p.find("#0000FF") != std::string::npos; });
    EXPECT_EQ(blue, flags == 0);
  }
}

TEST(MetafileExport, ALargerBackgroundMakesThePictureAsLarge) {
  SampleMap m;
  platform::WmfRecorder rec;
  rec.Rectangle(0, 0, 900, 700);
  ASSERT_TRUE(map::LoadMetafileBytes(*m.ws, m.res, platform::wmf::PlaceableHeader(0, 0, 900, 700) + rec.Finish()));
  const std::string saved = map::MetafileFileBytes(*m.ws, m.res, 0);
  EXPECT_EQ(platform::wmf::GetWord(Bytes(saved) + 10), 900);
  EXPECT_EQ(platform::wmf::GetWord(Bytes(saved) + 12), 700);
  // The background is the first thing drawn.
  EXPECT_EQ(Played(saved, "Rectangle").front(), "Rectangle 0,0 900,700");
}

// Our metafile played as a background draws the pixels that drawing the map itself draws,
// texts included when the legend is measured on the screen as the map window does.
TEST(MetafileExport, PlayedBackItDrawsTheMapsOwnPixels) {
  SampleMap m;
  QImage screen(1, 1, QImage::Format_RGB32);
  QPainter screenPainter(&screen);
  platform::PainterDevice measure(screenPainter);
  m.res.ScreenDevice = &measure;
  for (std::uint8_t flags : {std::uint8_t(0), std::uint8_t(map::NoText), std::uint8_t(map::NoText | map::Monochrome)}) {
    QImage direct(640, 600, QImage::Format_RGB32), played(640, 600, QImage::Format_RGB32);
    direct.fill(Qt::white);
    played.fill(Qt::white);
    {
      QPainter p(&direct);
      platform::PainterDevice dev(p);
      map::DrawMapToDC(*m.ws, m.res, dev, 1.0, flags, 0, 0);
    }
    core::Workspace blank;
    map::DrawingResources res;
    ASSERT_TRUE(map::LoadMetafileBytes(blank, res, map::MetafileFileBytes(*m.ws, m.res, flags)));
    {
      QPainter p(&played);
      platform::PainterDevice dev(p);
      map::DrawMapToDC(blank, res, dev, 1.0, 0, 0, 0);
    }
    int differ = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 640; ++x) differ += direct.pixel(x, y) != played.pixel(x, y);
    EXPECT_EQ(differ, 0) << int(flags);
  }
}

TEST(ReadMetafile, ADamagedFileChangesNothing) {
  SampleMap m;
  platform::WmfRecorder rec;
  rec.Rectangle(0, 0, 10, 10);
  const std::string good = platform::wmf::PlaceableHeader(0, 0, 300, 200) + rec.Finish();
  ASSERT_TRUE(platform::SaveAtomically(m.folder.File("good.wmf"), good));
  ASSERT_TRUE(platform::SaveAtomically(m.folder.File("cut.wmf"), good.substr(0, good.size() - 7)));
  ASSERT_TRUE(map::ReadMetafile(*m.ws, m.res, m.folder.File("good.wmf")));
  const map::BackgroundPicture* before = m.res.Background.get();
  for (const char* bad : {"cut.wmf", "missing.wmf"}) {
    EXPECT_FALSE(map::ReadMetafile(*m.ws, m.res, m.folder.File(bad))) << bad;
    EXPECT_TRUE(m.ws->BackgroundLoaded);
    EXPECT_EQ(m.ws->BackgroundWidth, 300);
    EXPECT_EQ(m.ws->BackgroundHeight, 200);
    EXPECT_EQ(m.res.Background.get(), before);
  }
}

namespace {

bool Inked(QColor c) { return c.red() + c.green() + c.blue() < 600; }

// The part of the image that holds its drawing.
QImage CropToInk(const QImage& img) {
  int left = img.width(), top = img.height(), right = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Inked(img.pixelColor(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  return right < 0 ? QImage() : img.copy(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

// Our file drawn by libwmf's wmf2gd looks like the PNG of the same map: the same places
// inked and the same hatch colours in them, within a few pixels. The reader stretches the
// reach of the drawing over the picture's size, so both are compared over that reach.
TEST(MetafileExport, IndependentReaderDrawsTheSamePictureAsThePng) {
  if (std::system("command -v wmf2gd >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2gd (libwmf-bin) is not installed";
  SampleFolder folder;
  const std::string wmf = folder.File("map.wmf"), png = folder.File("map.png"), gd = folder.File("gd.png");
  for (const std::string& out : {wmf, png}) {
    map::RenderRequest req;
    req.input = folder.Data();
    req.output = out;
    req.noText = true;  // the reader has no Japanese fonts of its own
    std::ostringstream err;
    ASSERT_EQ(map::RunRenderCommand(req, err), 0) << err.str();
  }
  const QImage ours(QString::fromStdString(png));
  const std::string command = "wmf2gd --maxwidth=" + std::to_string(ours.width()) + " --maxheight=" +
                              std::to_string(ours.height()) + " --maxpect -o '" + gd + "' '" + wmf + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  QImage drawn(ours.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter p(&drawn);
    p.drawImage(0, 0, QImage(QString::fromStdString(gd)));
  }
  const QImage theirs = CropToInk(drawn);
  const QImage mine = CropToInk(ours.convertToFormat(QImage::Format_RGB32));
  ASSERT_FALSE(theirs.isNull());
  ASSERT_FALSE(mine.isNull());
  const QImage fitted = mine.scaled(theirs.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // Per block of n x n pixels: how many are inked, red and blue (two of the hatch colours).
  auto look = [](const QImage& img, int bx, int by, int n) {
    std::array<int, 3> count{};
    for (int y = by; y < by + n && y < img.height(); ++y)
      for (int x = bx; x < bx + n && x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        count[0] += Inked(c);
        count[1] += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        count[2] += c.blue() > 200 && c.red() < 80 && c.green() < 80;
      }
    return count;
  };
  int blocks = 0, inkSame = 0;
  for (int by = 0; by < theirs.height(); by += 8)
    for (int bx = 0; bx < theirs.width(); bx += 8) {
      ++blocks;
      inkSame += (look(fitted, bx, by, 8)[0] > 0) == (look(theirs, bx, by, 8)[0] > 0);
    }
  EXPECT_GT(inkSame, blocks * 95 / 100) << "inked blocks differ: " << blocks - inkSame << " of " << blocks;
  // Where our picture has a hatch colour, theirs has it too, and the other way round.
  int coloured = 0, colourSame = 0;
  for (int by = 0; by < theirs.height(); by += 16)
    for (int bx = 0; bx < theirs.width(); bx += 16) {
      const std::array<int, 3> a = look(fitted, bx, by, 16), b = look(theirs, bx, by, 16);
      for (int k : {1, 2}) {
        if (a[k] < 4 && b[k] < 4) continue;
        ++coloured;
        colourSame += a[k] > 0 && b[k] > 0;
      }
    }
  EXPECT_GT(coloured, 50);
  EXPECT_GT(colourSame, coloured * 9 / 10) << colourSame << " of " << coloured;
}

// Clip art whose placeable box reaches left of and above 0 shows whole under the map, from
// the top left corner, and sizes the exports by its whole box.
TEST(ReadMetafile, ABoxWithNegativeBoundsShowsThePictureWhole) {
  SampleMap m;
  platform::WmfRecorder rec;
  rec.SelectBrush(platform::BrushSpec{platform::BrushKind::Solid, 0x00C0FF});
  rec.Ellipse(-300, -250, 500, 350);
  ASSERT_TRUE(platform::SaveAtomically(m.folder.File("clip.wmf"), platform::wmf::PlaceableHeader(-300, -250, 500, 350) + rec.Finish()));
  ASSERT_TRUE(map::ReadMetafile(*m.ws, m.res, m.folder.File("clip.wmf")));
  EXPECT_EQ(m.ws->BackgroundWidth, 800);
  EXPECT_EQ(m.ws->BackgroundHeight, 600);
  const map::Extent extent = map::MapExtent(*m.ws);
  EXPECT_EQ(extent.width, 800);
  QImage image(extent.width, extent.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    platform::PainterDevice dev(p);
    map::DrawMapToDC(*m.ws, m.res, dev, 1.0, map::NoText, 0, 0);
  }
  // The ellipse's left, top, right and bottom ends all lie inside the picture.
  for (QPoint end : {QPoint(1, 300), QPoint(400, 1), QPoint(798, 300), QPoint(400, 598)})
    EXPECT_NE(image.pixel(end), 0xFFFFFFFFu) << end.x() << "," << end.y();
  EXPECT_TRUE(test_support::MatchesReferenceImage(image, FIXTURE_DIR "/pictures/negative_bounds_background.png"));
}
