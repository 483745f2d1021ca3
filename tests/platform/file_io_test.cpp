/*
 * Saves and reads real files under the test's temporary folder to pin down what a save may change:
 * the old content stays until Commit, links are followed to their targets, and a refused path is
 * left as it was with a reason given. Tests that count folder entries start from FreshFolder, so a
 * leftover temporary file shows up as one entry too many.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

TEST(AtomicFile, CommitReplacesAndUncommittedLeavesOldFile) {
  std::string path = testing::TempDir() + "atomic.txt";
  ASSERT_TRUE(platform::SaveAtomically(path, "first"));
  EXPECT_EQ(*platform::ReadFileBytes(path), "first");
  {
    // The inner block ends the object's life before the file is read again.
    platform::AtomicFile file(path);
    file.Write("half-written");
    // destroyed without Commit: a failed save
  }
  EXPECT_EQ(*platform::ReadFileBytes(path), "first");
  // The explicit length 3 carries the zero byte into the string; built from the literal alone, it
  // would end after "a".
  ASSERT_TRUE(platform::SaveAtomically(path, std::string("a\0b", 3)));
  EXPECT_EQ(*platform::ReadFileBytes(path), std::string("a\0b", 3));
}

TEST(AtomicFile, FailsInMissingFolder) {
  EXPECT_FALSE(platform::SaveAtomically("/nonexistent-folder/x.txt", "x"));
  EXPECT_FALSE(platform::ReadFileBytes("/nonexistent-folder/x.txt").has_value());
  EXPECT_FALSE(platform::ReadFileBytes("/").has_value());  // a folder is not a file
}

namespace {

// The process id keeps parallel runs apart, and remains of an earlier run with the same id are
// removed first. The result ends in a slash, so callers append bare names.
std::string FreshFolder(const std::string& name) {
  std::string dir = testing::TempDir() + name + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  return dir + "/";
}

}  // namespace

TEST(AtomicFile, ASymbolicLinkIsWrittenThroughToItsTarget) {
  const std::string dir = FreshFolder("atomic_link");
  std::filesystem::create_directory(dir + "real");
  ASSERT_TRUE(platform::SaveAtomically(dir + "real/map.txt", "old"));
  ::chmod((dir + "real/map.txt").c_str(), 0640);
  // This target is relative and counts from the link's own folder, not from the working directory;
  // the next link is absolute and its target does not exist yet.
  std::filesystem::create_symlink("real/map.txt", dir + "link.txt");
  std::filesystem::create_symlink(dir + "real/new.txt", dir + "dangling.txt");

  ASSERT_TRUE(platform::SaveAtomically(dir + "link.txt", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "link.txt"));
  EXPECT_EQ(*platform::ReadFileBytes(dir + "real/map.txt"), "new");
  // The mode 0640 set before the save must survive the replacement of the content.
  EXPECT_EQ(std::filesystem::status(dir + "real/map.txt").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  ASSERT_TRUE(platform::SaveAtomically(dir + "dangling.txt", "made"));
  EXPECT_EQ(*platform::ReadFileBytes(dir + "real/new.txt"), "made");
  // The temporary file was made in the target's folder and is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "real"), {}), 2);
  // The folder real and the two links, nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);
}

TEST(AtomicFile, RefusesWhatIsNotARegularFileAndSaysWhy) {
  const std::string dir = FreshFolder("atomic_refuse");
  ASSERT_EQ(::mkfifo((dir + "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir + "folder");
  // The link names itself, so following it never reaches a file.
  std::filesystem::create_symlink("loop", dir + "loop");
  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {dir + "fifo", "通常のファイルではありません"},
      {dir + "folder", "フォルダです"},
      {dir + "loop", "リンクが循環しています"},
      {dir + "missing/x.txt", "フォルダがありません"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(platform::SaveAtomically(c.path, "x", &reason)) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
  // The pipe must still be a pipe, not replaced by a regular file holding "x".
  struct stat st {};
  ASSERT_EQ(::lstat((dir + "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // The pipe, the folder and the looping link: no temporary file stays behind, and the missing
  // folder was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);
}

// The folder itself stays writable, and renaming a file over another needs write permission on the
// folder only, so the file's own mode has to be what stops the save.
TEST(AtomicFile, AFileTheUserMayNotWriteIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
  const std::string dir = FreshFolder("atomic_readonly");
  ASSERT_TRUE(platform::SaveAtomically(dir + "ro.txt", "kept"));
  ::chmod((dir + "ro.txt").c_str(), 0444);
  std::string reason;
  EXPECT_FALSE(platform::SaveAtomically(dir + "ro.txt", "lost", &reason));
  EXPECT_EQ(reason, "書き込みが許されていないファイルです");
  EXPECT_EQ(*platform::ReadFileBytes(dir + "ro.txt"), "kept");
}
