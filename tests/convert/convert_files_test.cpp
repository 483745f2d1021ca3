/*
 * Checks name completion, the conversion between map and text files, and the command line on top
 * of them. Each test has its own folder, with MAPS for inputs kept elsewhere and WORK as the
 * current folder, so the place where a derived output appears shows which rule chose it. Round
 * trips must give the fixture map back byte for byte, and refused or failed runs must leave
 * existing files as they were.
 */
#include "convert/convert_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "convert/command_line.h"
#include "core/idt_format.h"
#include "platform/file_io.h"

using namespace convert;
namespace fs = std::filesystem;

namespace {

// A fresh folder that is the current folder while the test runs.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // Process id and test name together keep tests apart even when several processes run at once.
    dir_ = fs::temp_directory_path() / ("zuconv_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "MAPS");
    fs::create_directories(dir_ / "WORK");
    fs::current_path(dir_ / "WORK");
  }
  // Returns to the old folder first, or the next SetUp would ask for a current folder that has
  // been deleted.
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Only joins the parts: a name with .. in it stays as written, which the test of one file under
  // two spellings relies on.
  std::string Path(const std::string& rel) const { return (dir_ / rel).string(); }
  fs::path old_, dir_;
};

// Serves both as the planted input and as the expected result of the way back.
std::string Kanto() { return *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"); }

// Runs the command line inside the test process. Standard output is discarded; err is replaced on
// each call, so it holds the messages of the last run only.
int RunZuconv(std::vector<std::string> args, std::string* err = nullptr) {
  std::ostringstream out, errs;
  int rc = RunCommandLine(args, out, errs);
  if (err) *err = errs.str();
  return rc;
}

}  // namespace

using CompleteNamesTest = InTempFolder;

TEST_F(CompleteNamesTest, FillsTheTextNameAndTheExtensions) {
  const FileNames a = CompleteNames(Path("MAPS/KANTO.IDT"), "");
  EXPECT_EQ(a.idt, Path("MAPS/KANTO.IDT"));
  EXPECT_EQ(a.txt, Path("WORK/KANTO.TXT"));  // the text goes to the current folder
  // Names without a folder are placed in the current one, and a missing extension is added in
  // capitals whatever the case of the stem.
  const FileNames b = CompleteNames("KANTO", "notes");
  EXPECT_EQ(b.idt, Path("WORK/KANTO.IDT"));
  EXPECT_EQ(b.txt, Path("WORK/notes.TXT"));
  // An extension that is present keeps its case, the .. is resolved, and an absolute name passes
  // unchanged.
  const FileNames c = CompleteNames("../MAPS/kanto.idt", "/tmp/x.txt");
  EXPECT_EQ(c.idt, Path("MAPS/kanto.idt"));
  EXPECT_EQ(c.txt, "/tmp/x.txt");
}

using ConvertFilesTest = InTempFolder;

TEST_F(ConvertFilesTest, ConvertsBothWaysAndFindsDosNamesWhateverTheirCase) {
  ASSERT_TRUE(platform::SaveAtomically(Path("MAPS/KANTO.IDT"), Kanto()));
  // The file was saved as KANTO.IDT. On a file system that tells cases apart, opening the name as
  // given would fail.
  ASSERT_TRUE(ConvertFiles(Direction::IdtToTxt, Path("MAPS/kanto.idt"), Path("WORK/k.txt")).ok);
  // The map name comes before the text name in both directions, so here the second argument is the
  // output and the third the input.
  ASSERT_TRUE(ConvertFiles(Direction::TxtToIdt, Path("WORK/k2.idt"), Path("WORK/k.txt")).ok);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/k2.idt")), Kanto());
  // An output name as long as the file system allows: the temporary name does not add to it.
  const std::string longText = Path("WORK/" + std::string(251, 'k') + ".txt");
  // 251 letters and .txt make 255 bytes, the usual limit for one file name; a suffix added for a
  // temporary file would exceed it.
  ASSERT_TRUE(ConvertFiles(Direction::IdtToTxt, Path("MAPS/kanto.idt"), longText).ok);
  EXPECT_EQ(*platform::ReadFileBytes(longText), *platform::ReadFileBytes(Path("WORK/k.txt")));
}

TEST_F(ConvertFilesTest, AFailedConversionLeavesTheOldOutputAlone) {
  // The bad value stands in the last line, so the failure comes after a valid point has been read.
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/bad.txt"), "MAP\n@STARTOFPOINTS\n0,0\n40000,1\n"));
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/old.idt"), "previous map"));
  const Outcome r = ConvertFiles(Direction::TxtToIdt, Path("WORK/old.idt"), Path("WORK/bad.txt"));
  EXPECT_FALSE(r.ok);
  // openFailed tells an input that could not be opened from one whose content is wrong.
  EXPECT_FALSE(r.openFailed);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/old.idt")), "previous map");
  // The two entries are bad.txt and old.idt.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "WORK"), fs::directory_iterator()), 2);  // no temporary left
}

TEST_F(ConvertFilesTest, RefusesMissingInputsAndTheInputAsOutput) {
  Outcome missing = ConvertFiles(Direction::IdtToTxt, Path("MAPS/none.idt"), Path("WORK/none.txt"));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.openFailed);
  EXPECT_FALSE(fs::exists(Path("WORK/none.txt")));
  // A folder given as input counts as a failed open too, like a missing file.
  EXPECT_TRUE(ConvertFiles(Direction::IdtToTxt, Path("MAPS"), Path("WORK/none.txt")).openFailed);

  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/same.idt"), Kanto()));
  // The same file in two spellings: comparing the names as strings would not notice it.
  Outcome same = ConvertFiles(Direction::IdtToTxt, Path("WORK/same.idt"), Path("MAPS/../WORK/same.idt"));
  EXPECT_FALSE(same.ok);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/same.idt")), Kanto());
  EXPECT_FALSE(ConvertFiles(Direction::None, Path("WORK/same.idt"), Path("WORK/x.txt")).ok);
}

using CommandLineTest = InTempFolder;

TEST_F(CommandLineTest, ConvertsWithNamesCompletedLikeTheWindow) {
  ASSERT_TRUE(platform::SaveAtomically(Path("MAPS/KANTO.IDT"), Kanto()));
  // The input lacks its extension and lies in MAPS, yet the derived text lands in WORK, the
  // current folder.
  EXPECT_EQ(RunZuconv({"--to-text", Path("MAPS/KANTO")}), 0);
  EXPECT_TRUE(fs::exists(Path("WORK/KANTO.TXT")));
  EXPECT_EQ(RunZuconv({"--to-idt", "KANTO.TXT"}), 0);  // the IDT file takes the text's name
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/KANTO.IDT")), Kanto());
  // A second name sets the output; copy does not exist yet, so it receives the extension.
  EXPECT_EQ(RunZuconv({"--to-idt", "KANTO.TXT", "copy"}), 0);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/copy.IDT")), Kanto());
}

TEST_F(CommandLineTest, FailsWithAMessageAndANonZeroStatus) {
  std::string err;
  EXPECT_NE(RunZuconv({"--to-text", Path("MAPS/missing.idt")}, &err), 0);
  EXPECT_NE(err.find("missing.idt"), std::string::npos);
  // The text lacks the marker that opens the point list, and the message must name that marker.
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/t.txt"), "MAP\r\nA = 1,1\r\n"));
  EXPECT_NE(RunZuconv({"--to-idt", "t.txt"}, &err), 0);
  EXPECT_NE(err.find("@STARTOFPOINTS"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("WORK/t.IDT")));
  // Status 2 stands for a call that cannot be carried out as written, here a missing name and an
  // unknown option. The refused conversions in the tests below give 1.
  EXPECT_EQ(RunZuconv({"--to-idt"}), 2);
  EXPECT_EQ(RunZuconv({"--bogus"}), 2);
}

TEST_F(CommandLineTest, ADerivedOutputNeverReplacesAFileANamedOneDoes) {
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/KANTO.IDT"), Kanto()));
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/KANTO.TXT"), "hand-edited\r\n"));
  std::string err;
  // The output name is derived here and the file exists, so the run is refused without a question.
  EXPECT_EQ(RunZuconv({"--to-text", "KANTO.IDT"}, &err), 1);
  EXPECT_NE(err.find("出力ファイルがすでにあります"), std::string::npos) << err;
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/KANTO.TXT")), "hand-edited\r\n");
  // The same output, this time named by the caller, is replaced.
  ASSERT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "KANTO.TXT"}), 0);
  const std::string text = *platform::ReadFileBytes(Path("WORK/KANTO.TXT"));
  // The same both ways: the map made from the text stands beside the text.
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/KANTO.IDT"), "old map"));
  EXPECT_EQ(RunZuconv({"--to-idt", "KANTO.TXT"}, &err), 1);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/KANTO.IDT")), "old map");
  // Naming the map replaces the planted old one, and the text made above yields the fixture's
  // bytes again.
  EXPECT_EQ(RunZuconv({"--to-idt", "KANTO.TXT", "KANTO.IDT"}), 0);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/KANTO.IDT")), Kanto());
  EXPECT_NE(text.find("@STARTOFPOINTS"), std::string::npos);
}

TEST_F(CommandLineTest, AnOutputNamedExplicitlyIsUsedAsItIs) {
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/KANTO.IDT"), Kanto()));
  // An existing name gets no extension; a new one without an extension does, as in the window.
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/plain"), "old"));
  // plain exists, so it is taken literally; fresh below does not and becomes fresh.TXT.
  EXPECT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "plain"}), 0);
  EXPECT_NE(platform::ReadFileBytes(Path("WORK/plain")).value_or(""), "old");
  EXPECT_FALSE(fs::exists(Path("WORK/plain.TXT")));
  EXPECT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "fresh"}), 0);
  EXPECT_TRUE(fs::exists(Path("WORK/fresh.TXT")));
  // A name in another letter case is another file: out.txt stays as it was.
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/out.txt"), "other case"));
  // Inputs are found whatever their case, but an output must match exactly, or this run would
  // overwrite out.txt.
  EXPECT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "OUT.TXT"}), 0);
  EXPECT_EQ(*platform::ReadFileBytes(Path("WORK/out.txt")), "other case");
  EXPECT_TRUE(fs::exists(Path("WORK/OUT.TXT")));
  // A FIFO or device is refused, pointing at "-" for standard output.
  ASSERT_EQ(::mkfifo(Path("WORK/pipe").c_str(), 0600), 0);
  std::string err;
  // Opening a FIFO for writing waits until something reads from it, so the refusal has to come
  // before the open; otherwise the test would hang.
  EXPECT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "pipe"}, &err), 1);
  EXPECT_NE(err.find("標準出力に書くには -"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(Path("WORK/pipe.TXT")));
}

TEST_F(CommandLineTest, AMinusWritesToStandardOutput) {
  ASSERT_TRUE(platform::SaveAtomically(Path("WORK/KANTO.IDT"), Kanto()));
  // The file written here is the reference for the same conversion sent to the stream below.
  ASSERT_EQ(RunZuconv({"--to-text", "KANTO.IDT", "KANTO.TXT"}), 0);
  std::ostringstream out, err;
  // Called directly because RunZuconv drops the output stream, which is what matters here.
  EXPECT_EQ(RunCommandLine({"--to-text", "KANTO.IDT", "-"}, out, err, nullptr, nullptr), 0) << err.str();
  EXPECT_EQ(out.str(), *platform::ReadFileBytes(Path("WORK/KANTO.TXT")));
  std::ostringstream idt;
  // KANTO.IDT already exists in this folder, but with a minus no output name is derived, so
  // nothing stands in the way.
  EXPECT_EQ(RunCommandLine({"--to-idt", "KANTO.TXT", "-"}, idt, err, nullptr, nullptr), 0) << err.str();
  EXPECT_EQ(idt.str(), Kanto());
  // The minus must not be taken for a file name.
  EXPECT_FALSE(fs::exists(Path("WORK/-")));
}

TEST_F(ConvertFilesTest, AnInputLargerThanAnyMapIsRefusedBeforeItIsRead) {
  for (const char* name : {"WORK/huge.idt", "WORK/huge.txt"}) {
    // The file has to exist first, as truncate does not create one.
    ASSERT_TRUE(platform::SaveAtomically(Path(name), "c\r\n"));
    // Extends the file to one byte over the limit without writing the data, which keeps the test
    // quick.
    ASSERT_EQ(::truncate(Path(name).c_str(), static_cast<off_t>(core::MaxMapTextBytes + 1)), 0);
  }
  const Outcome toText = ConvertFiles(Direction::IdtToTxt, Path("WORK/huge.idt"), Path("WORK/out.txt"));
  const Outcome toIdt = ConvertFiles(Direction::TxtToIdt, Path("WORK/out.idt"), Path("WORK/huge.txt"));
  for (const Outcome& r : {toText, toIdt}) {
    EXPECT_FALSE(r.ok);
    // The message is checked as well because the zero bytes of the extended file could also fail
    // as bad content; only this text shows that the size was the reason.
    EXPECT_NE(r.message.find("大きすぎます"), std::string::npos) << r.message;
  }
  EXPECT_FALSE(fs::exists(Path("WORK/out.txt")));
  EXPECT_FALSE(fs::exists(Path("WORK/out.idt")));
}
