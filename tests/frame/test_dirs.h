/*
 * Gives each test an emptied folder under gtest's temporary directory; the returned path ends in a
 * slash, so file names append directly.
 */
#pragma once
// A fresh temporary folder per test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline std::string FreshDir(const std::string& name) {
  std::string dir = testing::TempDir() + "frame_" + name + "/";
  std::string command = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot make " << dir;
  return dir;
}
