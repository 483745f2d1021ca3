#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/text_codec.h"

TEST(Paths, AbsolutePathResolvesDotsAndBackslashesAndKeepsCase) {
  // "." is dropped and ".." takes "c" with it; none of these paths has to exist. At the root ".."
  // has nothing to remove, so "/.." stays "/".
  EXPECT_EQ(platform::AbsolutePath("/a/B/./c/../D.idt"), "/a/B/D.idt");
  EXPECT_EQ(platform::AbsolutePath("\\maps\\Kanto.IDT"), "/maps/Kanto.IDT");
  EXPECT_EQ(platform::AbsolutePath("/.."), "/");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(platform::AbsolutePath("x/y.dat"), std::string(cwd) + "/x/y.dat");
}

TEST(Paths, ExistingPathFallsBackToCaseInsensitiveMatch) {
  std::string dir = testing::TempDir() + "paths_case/café/";
  system(("mkdir -p '" + dir + "'").c_str());
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // lookup below.
  std::ofstream(dir + "全国２.idt") << "x";
  // The answer is the spelling found on disk; without a match the path comes back as asked for.
  EXPECT_EQ(platform::ExistingPath(dir + "全国２.IDT"), dir + "全国２.idt");
  EXPECT_EQ(platform::ExistingPath(dir + "missing.IDT"), dir + "missing.IDT");
}

TEST(Paths, StoredNamesConvertAtTheFileEdge) {
  // 表 ends in byte 0x5C: only the "\" of its own is a separator.
  EXPECT_EQ(platform::PathFromStoredName(platform::Utf8ToSjis("地図\\表.IDT")), "地図/表.IDT");
  EXPECT_EQ(platform::StoredNameFor("/地図/表.IDT"), platform::Utf8ToSjis("/地図/表.IDT"));
  // "é" has no code in the stored encoding: the result is empty rather than a name with "?" in its
  // place.
  EXPECT_EQ(platform::StoredNameFor("/home/café/m.IDT"), std::nullopt);
  EXPECT_EQ(platform::FileNameOf("/home/café/m.IDT"), "m.IDT");
  EXPECT_EQ(platform::FileNameOf("m.IDT"), "m.IDT");
}

TEST(Paths, ProgramDirectoryHonoursHomeVariable) {
  setenv("TIRUMA2_HOME", "/opt/tiruma", 1);
  EXPECT_EQ(platform::ProgramDirectory("x"), "/opt/tiruma/");
  // Without the variable the answer depends on where the test runs, so only its form is checked.
  unsetenv("TIRUMA2_HOME");
  std::string dir = platform::ProgramDirectory("x");
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(platform::IsAbsolute(dir));
}

TEST(Paths, ProgramDirectoryOfFindsTheFilesBesideOrInShare) {
  // Three layouts: a build folder (help page beside the program), an installed prefix, and a
  // lone program with neither.
  std::string root = testing::TempDir() + "paths_layouts/";
  // The root has a fixed name, so leftovers of an earlier run are removed first: a stale help page
  // would change which layout is found.
  system(("rm -rf '" + root + "' && mkdir -p '" + root + "build/bin' '" + root + "prefix/bin' '" + root +
          "prefix/share/tiruma2' '" + root + "lone/bin' '" + root + "both/bin' '" + root + "both/share/tiruma2'")
             .c_str());
  std::ofstream(root + "build/bin/tiruma2.HLP") << "x";
  std::ofstream(root + "both/bin/tiruma2.HLP") << "x";
  struct Case {
    const char* layout;
    const char* expected;
  } cases[] = {
      {"build", "build/bin/"},
      {"prefix", "prefix/share/tiruma2/"},
      {"lone", "lone/bin/"},
      {"both", "both/bin/"},  // files beside the program win over an installed copy
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ProgramDirectoryOf(root + c.layout + "/bin/tiruma2"), root + c.expected) << c.layout;
  }
}

TEST(Paths, SettingsDirectoryKeepsTheSharedFolderOfAnInstallationUnwritten) {
  // Writable folders all of them (a personal prefix, or root): only the installation's shared
  // folder sends the settings to the user's config folder; a build folder and $TIRUMA2_HOME
  // elsewhere keep them in the program folder.
  std::string root = testing::TempDir() + "paths_settings/";
  system(("rm -rf '" + root + "' && mkdir -p '" + root + "prefix/bin' '" + root + "prefix/share/tiruma2' '" +
          root + "build/bin' '" + root + "home'")
             .c_str());
  std::string config = testing::TempDir() + "xdg_config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  struct Case {
    std::string program, executable, expected;
  } cases[] = {
      {root + "prefix/share/tiruma2/", root + "prefix/bin/", config + "/tiruma2/"},
      {root + "prefix/bin/../share/tiruma2", root + "prefix/bin", config + "/tiruma2/"},
      {root + "build/bin/", root + "build/bin/", root + "build/bin/"},
      {root + "home/", root + "prefix/bin/", root + "home/"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SettingsDirectory(c.program, c.executable), c.expected) << c.program;
  if (geteuid() != 0) {  // root may write anywhere
    EXPECT_EQ(platform::SettingsDirectory("/proc/", root + "build/bin/"), config + "/tiruma2/");
  }
  unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  setenv("HOME", (root + "home").c_str(), 1);
  EXPECT_EQ(platform::SettingsDirectory(root + "prefix/share/tiruma2/", root + "prefix/bin/"),
            root + "home/.config/tiruma2/");
  setenv("HOME", savedHome.c_str(), 1);
}
