#pragma once
// A picture compared with a reference PNG within a small tolerance, or a file's bytes with a
// reference file exactly. On a mismatch the picture
// and an image of the differences (red where they differ, the reference greyed elsewhere) are
// written to image_differences/ in the test's working folder, so the fault can be looked at.
// With UPDATE_REFERENCE_IMAGES=1 in the environment a missing or differing reference is
// written from the picture instead (to make or renew references on purpose).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

struct ImageTolerance {
  int channel = 0;  // largest difference of one colour channel that still counts as equal
  int pixels = 0;   // how many pixels may differ by more than that
};

// Pixels of two pictures of one size whose colours differ by more than `channel`; `diff`, when
// given, becomes the image of the differences.
inline int DifferingPixels(const QImage& a, const QImage& b, int channel, QImage* diff = nullptr) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  if (diff) *diff = QImage(x.size(), QImage::Format_RGB32);
  int differing = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      const bool differs = d > channel;
      differing += differs;
      if (diff) {
        const int grey = 160 + qGray(q) * 95 / 255;
        diff->setPixel(col, row, differs ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
      }
    }
  return differing;
}

inline bool UpdatingReferences() {
  const char* update = std::getenv("UPDATE_REFERENCE_IMAGES");
  return update && std::string(update) == "1";
}

// Where a mismatch leaves what was made: image_differences/<reference's stem> in the working folder.
inline std::string DifferencesStem(const std::string& reference) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::current_path() / "image_differences";
  fs::create_directories(folder);
  return (folder / fs::path(reference).stem()).string();
}

inline ::testing::AssertionResult MatchesReferenceImage(const QImage& picture, const std::string& reference,
                                                        ImageTolerance tolerance = {}) {
  namespace fs = std::filesystem;
  const bool update = UpdatingReferences();
  if (picture.isNull()) return ::testing::AssertionFailure() << "no picture to compare with " << reference;
  const QImage expected(QString::fromStdString(reference));
  int differing = -1;
  QImage diff;
  if (!expected.isNull() && expected.size() == picture.size())
    differing = DifferingPixels(picture, expected, tolerance.channel, &diff);
  if (differing >= 0 && differing <= tolerance.pixels) return ::testing::AssertionSuccess();
  if (update) {
    fs::create_directories(fs::path(reference).parent_path());
    picture.save(QString::fromStdString(reference), "PNG");
    return ::testing::AssertionSuccess() << "reference written: " << reference;
  }
  const std::string stem = DifferencesStem(reference);
  picture.save(QString::fromStdString(stem + ".actual.png"), "PNG");
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (expected.isNull()) {
    failure << "no reference image " << reference;
  } else if (differing < 0) {
    failure << "size " << picture.width() << "x" << picture.height() << " where the reference " << reference
            << " is " << expected.width() << "x" << expected.height();
  } else {
    diff.save(QString::fromStdString(stem + ".diff.png"), "PNG");
    failure << differing << " pixels differ from " << reference << " by more than " << tolerance.channel
            << " (at most " << tolerance.pixels << " may); see " << stem << ".diff.png";
  }
  return failure << "; the picture is " << stem << ".actual.png";
}

// The bytes of a written file (an SVG, a metafile) against a reference file, byte for byte; on
// a mismatch they are written beside the differences as <stem>.actual<extension>.
inline ::testing::AssertionResult MatchesReferenceFile(const std::string& bytes, const std::string& reference) {
  namespace fs = std::filesystem;
  std::string expected;
  bool found = false;
  if (std::FILE* f = std::fopen(reference.c_str(), "rb")) {
    found = true;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) expected.append(buffer, n);
    std::fclose(f);
  }
  if (found && expected == bytes) return ::testing::AssertionSuccess();
  const auto write = [&bytes](const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) std::fclose(f);
    return ok;
  };
  if (UpdatingReferences()) {
    fs::create_directories(fs::path(reference).parent_path());
    return write(reference) ? ::testing::AssertionSuccess() << "reference written: " << reference
                            : ::testing::AssertionFailure() << "cannot write " << reference;
  }
  const std::string actual = DifferencesStem(reference) + ".actual" + fs::path(reference).extension().string();
  write(actual);
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (!found) {
    failure << "no reference file " << reference;
  } else {
    std::size_t at = 0;
    while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) ++at;
    failure << bytes.size() << " bytes where " << reference << " has " << expected.size() << ", first different at byte "
            << at;
  }
  return failure << "; the file made is " << actual;
}

}  // namespace test_support
