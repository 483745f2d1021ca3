// Test main for tests that need a QApplication (widgets, painting, fonts, clipboard).
#include <clocale>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/fonts.h"
#include "process_temp_folder.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing_support::ProcessTempFolder temp;
  // Qt wants a private runtime folder; a shared /tmp only earns warnings.
  if (!std::getenv("XDG_RUNTIME_DIR") && !temp.Path().empty()) {
    const std::filesystem::path runtimeDir = temp.Path() / "runtime";
    std::error_code ignored;
    std::filesystem::create_directory(runtimeDir, ignored);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all, ignored);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // as the programs do
    platform::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
