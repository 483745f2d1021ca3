#include "frame/tools_menu.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "test_dirs.h"

using namespace frame;

TEST(ToolsMenu, ElevenEntriesAtMost) {
  std::string text;
  for (int i = 1; i <= 13; ++i) text += "Tool" + std::to_string(i) + " = /usr/bin/t" + std::to_string(i) + "\r\n";
  std::vector<ToolEntry> tools = ParseToolsMenu(text, "/prog/");
  ASSERT_EQ(tools.size(), 11u);
  EXPECT_EQ(tools[0].caption, "Tool1");
  EXPECT_EQ(tools[10].command, "/usr/bin/t11");
}

TEST(ToolsMenu, CommentsEmptyCommandsAndBareNames) {
  const std::string text =
      std::string(
      ";Editor = /usr/bin/editor\n"
      "Empty =   \n"
      "NoEquals\n"
      "  ;Indented = /bin/x\n"   // not a comment: ";" is tested before trimming, but the
                                 // caption is then cut at ";" and the command kept
      "Viewer = viewer -a \"my file.txt\" ; a comment\n"
      "Calc\t=\tC:\\TOOLS\\CALC.EXE\n") +
      platform::Utf8ToSjis("表計算 = 表計算\n");  // the second byte of 表 is that of a backslash
  std::vector<ToolEntry> tools = ParseToolsMenu(text, "/josé/");  // a folder Shift-JIS cannot hold
  ASSERT_EQ(tools.size(), 4u);
  EXPECT_EQ(tools[3].program, "/josé/表計算");
  EXPECT_EQ(tools[2].program, "C:/TOOLS/CALC.EXE");
  tools = ParseToolsMenu(text, "/prog/");
  EXPECT_EQ(tools[0].caption, "");
  EXPECT_EQ(tools[0].program, "/bin/x");
  EXPECT_EQ(tools[1].caption, "Viewer");
  EXPECT_EQ(tools[1].command, "/prog/viewer -a \"my file.txt\"");
  EXPECT_EQ(tools[1].program, "/prog/viewer");
  EXPECT_EQ(tools[1].arguments, (std::vector<std::string>{"-a", "my file.txt"}));
  EXPECT_EQ(tools[2].command, "C:\\TOOLS\\CALC.EXE");  // names a folder: kept as it is
}

TEST(ToolsMenu, ReadsFileBesideProgramOrNothing) {
  core::Workspace ws;
  ws.ProgramDir = FreshDir("tools");
  ws.ProgramName = "tiruma2";
  EXPECT_TRUE(ReadToolsMenu(ws).empty());
  platform::SaveAtomically(ws.ProgramDir + "tiruma2.MNU", "Edit=ed\r\n");
  std::vector<ToolEntry> tools = ReadToolsMenu(ws);
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0].program, ws.ProgramDir + "ed");
}

TEST(ToolsMenu, BareProgramWithFolderArgumentsFoundBesideProgram) {
  const std::string dir = FreshDir("tools_args");
  platform::SaveAtomically(dir + "conv", "");
  const std::string text =
      "A = conv /data/a.IDT\n"       // beside the program: taken from there
      "B = editor /data/a.txt\n"     // not beside it: left to the search path
      "C = /usr/bin/conv /data/a\n";  // a path of its own stays as written
  std::vector<ToolEntry> tools = ParseToolsMenu(text, dir);
  ASSERT_EQ(tools.size(), 3u);
  EXPECT_EQ(tools[0].program, dir + "conv");
  EXPECT_EQ(tools[0].arguments, (std::vector<std::string>{"/data/a.IDT"}));
  EXPECT_EQ(tools[1].program, "editor");
  EXPECT_EQ(tools[2].program, "/usr/bin/conv");
}

TEST(SplitCommandLine, QuotesGroupBackslashesStay) {
  EXPECT_EQ(SplitCommandLine("  a  'b c' \"d\"e \\x\\y "), (std::vector<std::string>{"a", "b c", "de", "\\x\\y"}));
  EXPECT_EQ(SplitCommandLine("x \"\""), (std::vector<std::string>{"x", ""}));
  EXPECT_TRUE(SplitCommandLine(" \t").empty());
}
