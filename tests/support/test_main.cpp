// Test main for logic tests: headless, no application object.
#include <gtest/gtest.h>

#include <cstdlib>

#include "process_temp_folder.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing_support::ProcessTempFolder temp;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
