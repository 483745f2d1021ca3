// The comparison the picture tests rest on: it passes only within its tolerance, and a failure
// leaves the picture (and the differences) where they can be looked at.
#include "tests/support/reference_image.h"

#include <QColor>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the test in its program folder, so the differences it leaves in image_differences/ are
// its own and not those of another run of it beside it.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
  ~WorkingFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

}  // namespace

TEST(ReferenceImage, PassesWithinTheToleranceAndLeavesTheFaultToLookAt) {
  testing_support::ProgramFolder folder("reference_image_test");
  WorkingFolder work(folder.dir);
  const std::string reference = (folder.dir / "square.png").string();
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(QString::fromStdString(reference), "PNG"));
  const fs::path made = fs::current_path() / "image_differences";
  fs::remove(made / "square.actual.png");
  fs::remove(made / "square.diff.png");

  EXPECT_TRUE(test_support::MatchesReferenceImage(picture, reference));
  picture.setPixel(3, 4, qRgb(252, 255, 255));
  picture.setPixel(5, 4, qRgb(0, 0, 0));
  EXPECT_TRUE(test_support::MatchesReferenceImage(picture, reference, {4, 1}));
  EXPECT_FALSE(fs::exists(made / "square.actual.png"));
  EXPECT_FALSE(test_support::MatchesReferenceImage(picture, reference, {2, 1}));
  EXPECT_FALSE(test_support::MatchesReferenceImage(picture.copy(0, 0, 20, 9), reference, {255, 200}));
  const QImage diff(QString::fromStdString((made / "square.diff.png").string()));
  ASSERT_FALSE(diff.isNull());
  EXPECT_EQ(diff.pixel(3, 4), qRgb(255, 0, 0));
  EXPECT_EQ(diff.pixel(5, 4), qRgb(255, 0, 0));
  EXPECT_NE(diff.pixel(4, 4), qRgb(255, 0, 0));
  EXPECT_TRUE(fs::exists(made / "square.actual.png"));
}

TEST(ReferenceFile, MatchesByteForByteAndWritesWhatDiffers) {
  testing_support::ProgramFolder folder("reference_file_test");
  WorkingFolder work(folder.dir);
  const std::string reference = (folder.dir / "map.svg").string();
  EXPECT_FALSE(test_support::MatchesReferenceFile("<svg/>", reference));  // none yet
  {
    std::FILE* f = std::fopen(reference.c_str(), "wb");
    std::fputs("<svg/>", f);
    std::fclose(f);
  }
  EXPECT_TRUE(test_support::MatchesReferenceFile("<svg/>", reference));
  const ::testing::AssertionResult differs = test_support::MatchesReferenceFile("<svg />", reference);
  EXPECT_FALSE(differs);
  EXPECT_NE(std::string(differs.message()).find("first different at byte 4"), std::string::npos) << differs.message();
  std::FILE* f = std::fopen((fs::current_path() / "image_differences" / "map.actual.svg").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 7u);
  std::fclose(f);
  EXPECT_STREQ(text, "<svg />");
}
