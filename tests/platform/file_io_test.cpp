/*
 * Saves files and reads them back to hold that a save either replaces the whole file or leaves the
 * old one as it was, that a NUL inside the text keeps its place, and that failures come back as
 * false or an empty optional.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(AtomicFile, CommitReplacesAndUncommittedLeavesOldFile) {
  std::string path = testing::TempDir() + "atomic.txt";
  ASSERT_TRUE(platform::SaveAtomically(path, "first"));
  EXPECT_EQ(*platform::ReadFileBytes(path), "first");
  {
    platform::AtomicFile file(path);
    file.Write("half-written");
    // destroyed without Commit: a failed save
  }
  EXPECT_EQ(*platform::ReadFileBytes(path), "first");
  ASSERT_TRUE(platform::SaveAtomically(path, std::string("a\0b", 3)));
  EXPECT_EQ(*platform::ReadFileBytes(path), std::string("a\0b", 3));
}

TEST(AtomicFile, FailsInMissingFolder) {
  EXPECT_FALSE(platform::SaveAtomically("/nonexistent-folder/x.txt", "x"));
  EXPECT_FALSE(platform::ReadFileBytes("/nonexistent-folder/x.txt").has_value());
  EXPECT_FALSE(platform::ReadFileBytes("/").has_value());  // a folder is not a file
}
