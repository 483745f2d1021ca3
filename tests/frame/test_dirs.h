#pragma once
// A fresh temporary folder per test, in the test process's own temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::string FreshDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("frame_" + name);
  std::error_code error;
  std::filesystem::remove_all(dir, error);
  std::filesystem::create_directories(dir, error);
  if (error) ADD_FAILURE() << "cannot make " << dir << ": " << error.message();
  return dir.string() + "/";
}
