/*
 * Saves through SaveAtomically and AtomicFile are checked by what they leave in a real folder.
 * Each test builds its own folder, fills it with saved, aged or abandoned files, runs a save and
 * compares the names found afterwards. Stale files are made by setting their times back, so no
 * test waits. Where a save has to die halfway, a forked child does it and the parent inspects the
 * folder once the child has been reaped.
 */
#include "platform/save_temp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed at its end.
class Folder {
 public:
  Folder() {
    std::string pattern = testing::TempDir() + "savetempXXXXXX";
    // mkdtemp overwrites the six X in place, so it needs a writable buffer that ends in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = ::mkdtemp(name.data());
  }
  ~Folder() {
    // With an error code, remove_all reports a failed removal there and does not throw out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::string Path() const { return path_; }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.insert(e.path().filename().string());
    return names;
  }
  // A file as a killed save left it, last written an hour ago.
  void Leave(const std::string& name, bool old = true) const {
    // The stream is a temporary and closes at the end of this statement; a later flush would renew
    // the time that Age sets.
    std::ofstream(*this / name) << "partial";
    if (old) Age(name);
  }
  // Sets the times of a symbolic link itself, not of the file it points to.
  void Age(const std::string& name) const {
    struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, (*this / name).c_str(), times, AT_SYMLINK_NOFOLLOW);
  }

 private:
  std::string path_;
};

}  // namespace

TEST(SaveTemp, EveryNameTheFileSystemAllowsCanBeSaved) {
  Folder folder;
  // A suffix of ten characters would fit a 255-byte name at 245 and no longer at 246, so these
  // lengths show that the temporary name does not grow with the target's.
  for (std::size_t length : {1u, 245u, 246u, 250u, 255u}) {
    std::string path = folder / std::string(length, 'n');
    EXPECT_TRUE(platform::SaveAtomically(path, "data")) << length;
    EXPECT_EQ(platform::ReadFileBytes(path).value_or(""), "data") << length;
  }
  EXPECT_FALSE(platform::SaveAtomically(folder / std::string(256, 'n'), "data"));
  EXPECT_EQ(folder.Names().size(), 5u);  // no temporary file stays behind
}

TEST(SaveTemp, TheTemporaryFileIsHiddenBesideTheTarget) {
  Folder folder;
  platform::AtomicFile file(folder / "map.dat");
  ASSERT_TRUE(file.ok());
  std::set<std::string> names = folder.Names();
  // Before Commit the target does not exist, so the one name is the temporary file: nine fixed
  // characters and six more make 15.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names.begin()->substr(0, 9), ".tiruma2-");
  EXPECT_EQ(names.begin()->size(), 15u);
  EXPECT_EQ(platform::FolderOf("map.dat"), ".");
  EXPECT_EQ(platform::FolderOf("/map.dat"), "/");
  EXPECT_EQ(platform::FolderOf("/a/b/map.dat"), "/a/b");
}

TEST(SaveTemp, ASaveRemovesOnlyStaleFilesOfItsOwnPattern) {
  Folder folder;
  folder.Leave(".tiruma2-Ab12x9");                      // removed
  folder.Leave(".tiruma2-Fresh1", false);               // written just now: kept
  // Four characters follow the prefix here, and six with a hyphen in the next name: length and
  // characters must both match.
  folder.Leave(".tiruma2-ab12");                        // not the pattern
  folder.Leave(".tiruma2-ab12-9");                      // not the pattern
  folder.Leave("pop.dat.tmpAb12x9");                    // another program's
  folder.Leave("notes.txt");
  fs::create_directory(folder / ".tiruma2-Folder");     // not a regular file
  folder.Age(".tiruma2-Folder");
  folder.Leave("target");
  // The target is an old regular file, so a check that followed the link would take it for a stale
  // one.
  fs::create_symlink(folder / "target", folder / ".tiruma2-Link01");
  folder.Age(".tiruma2-Link01");

  // A save into another folder removes nothing here.
  EXPECT_FALSE(platform::SaveAtomically(folder / "missing/x.dat", "x"));
  EXPECT_EQ(folder.Names().count(".tiruma2-Ab12x9"), 1u);

  ASSERT_TRUE(platform::SaveAtomically(folder / "pop.dat", "x"));
  std::set<std::string> expected = {".tiruma2-Fresh1", ".tiruma2-ab12", ".tiruma2-ab12-9", "pop.dat.tmpAb12x9",
                                    "notes.txt", ".tiruma2-Folder", "target", ".tiruma2-Link01", "pop.dat"};
  EXPECT_EQ(folder.Names(), expected);
}

TEST(SaveTemp, ARunningSaveKeepsItsTemporaryFileHoweverOld) {
  Folder folder;
  platform::AtomicFile slow(folder / "big.idt");
  slow.Write("first half ");
  std::string temp = *folder.Names().begin();
  folder.Age(temp);  // as if the save had run for an hour

  ASSERT_TRUE(platform::SaveAtomically(folder / "other.dat", "x"));
  EXPECT_EQ(folder.Names().count(temp), 1u);

  // Writing to an already removed file would still succeed; only the commit and the content read
  // back show that it kept its name.
  slow.Write("second half");
  ASSERT_TRUE(slow.Commit());
  EXPECT_EQ(platform::ReadFileBytes(folder / "big.idt").value_or(""), "first half second half");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"big.idt", "other.dat"}));
}

TEST(SaveTemp, AnInterruptedSaveRemovesItsTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Folder folder;
    folder.Leave("map.idt", false);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The signal ends the child before the destructor of file can run, so the removal has to
    // happen on the signal itself.
    if (child == 0) {
      platform::AtomicFile file(folder / "map.idt");
      file.Write(std::string(1 << 20, 'x'));
      ::raise(signal);
      ::_exit(0);  // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The process must still die of the signal, not exit normally after cleaning up.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(folder.Names(), std::set<std::string>{"map.idt"}) << signal;
    EXPECT_EQ(platform::ReadFileBytes(folder / "map.idt").value_or(""), "partial");
  }
}

TEST(SaveTemp, ALaterSaveRemovesWhatAKilledSaveLeft) {
  Folder folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SIGKILL cannot be caught, so the child has no chance to clean up.
  if (child == 0) {
    platform::AtomicFile file(folder / "map.idt");
    file.Write("half");
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_EQ(folder.Names().size(), 1u);
  folder.Age(*folder.Names().begin());  // a few seconds later
  // The next save removes it before it writes: on a full disk that is the space it needs.
  platform::AtomicFile next(folder / "other.idt");
  // The one name left is the new save's own temporary file; two would mean that the old one stays
  // until the commit.
  EXPECT_EQ(folder.Names().size(), 1u);
}
