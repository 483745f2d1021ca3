// Test main for tests that need a QApplication (widgets, painting, fonts, clipboard).
#include <clocale>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/fonts.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt wants a private runtime folder; a shared /tmp only earns warnings. The folder made
  // here is removed again, since every test runs in a process of its own.
  std::filesystem::path runtimeDir;
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static char dir[] = "/tmp/tiruma2-test-XXXXXX";
    if (mkdtemp(dir)) {
      setenv("XDG_RUNTIME_DIR", dir, 1);
      runtimeDir = dir;
    }
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // as the programs do
    platform::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  if (!runtimeDir.empty()) std::filesystem::remove_all(runtimeDir, ignored);
  return result;
}
