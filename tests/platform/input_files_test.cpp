// Which paths name one file, and which inputs may be opened at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_io.h"
#include "platform/regular_file.h"
#include "platform/same_file.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
  // The process id keeps test programs running at the same time apart. Within one process the path
  // is the same each time, so two Folders must not be alive together.
  fs::path dir = fs::temp_directory_path() / ("input_files_" + std::to_string(::getpid()));
  Folder() {
    // A run that was cut short may have left the folder behind, and making a link under a name
    // that exists throws.
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    platform::SaveAtomically(P("a.dat"), "data");
    platform::SaveAtomically(P("b.dat"), "data");
    fs::create_symlink(dir / "a.dat", dir / "link.png");
    fs::create_hard_link(dir / "a.dat", dir / "hard.png");
    ::mkfifo(P("pipe.idt").c_str(), 0600);
  }
  ~Folder() { fs::remove_all(dir); }
  std::string P(const std::string& rel) const { return (dir / rel).string(); }
};

}  // namespace

// The name new.png is not on disk, so for the last pair there is no file to compare: the two
// spellings have to be brought to one path first.
TEST(SameFile, FollowsSpellingsAndLinksButNotEqualContents) {
  Folder f;
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {f.P("a.dat"), f.P("a.dat"), true},
      {f.P("a.dat"), f.P("sub/../a.dat"), true},
      {f.P("a.dat"), f.P("./a.dat"), true},
      {f.P("a.dat"), f.P("link.png"), true},
      {f.P("a.dat"), f.P("hard.png"), true},
      {f.P("a.dat"), f.P("b.dat"), false},  // same bytes, another file
      {f.P("a.dat"), f.P("new.png"), false},
      {f.P("new.png"), f.P("sub/../new.png"), true},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(RegularFile, RefusesFifosAndFoldersWithoutWaiting) {
  Folder f;
  EXPECT_EQ(platform::CheckInputFile(f.P("a.dat")), platform::InputCheck::Regular);
  EXPECT_EQ(platform::CheckInputFile(f.P("none")), platform::InputCheck::Missing);
  EXPECT_EQ(platform::CheckInputFile(f.P("pipe.idt")), platform::InputCheck::NotRegular);
  EXPECT_EQ(platform::CheckInputFile(f.P("sub")), platform::InputCheck::NotRegular);
  // Opening a FIFO for reading would wait for a writer without O_NONBLOCK.
  EXPECT_EQ(platform::OpenRegularFile(f.P("pipe.idt")), -1);
  EXPECT_FALSE(platform::ReadFileBytes(f.P("pipe.idt")).has_value());
  // A device opens at once, unlike the FIFO, so what refuses it has to be its type and not a wait.
  EXPECT_EQ(platform::OpenRegularFile("/dev/null"), -1);
  int fd = platform::OpenRegularFile(f.P("link.png"));
  ASSERT_GE(fd, 0);
  char buffer[8];
  // The link leads to a.dat, whose text "data" is four bytes long, so the read stops at 4 though
  // the buffer has room for 8.
  EXPECT_EQ(::read(fd, buffer, sizeof buffer), 4);  // blocking reads again
  ::close(fd);
}
