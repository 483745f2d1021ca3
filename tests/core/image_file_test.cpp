/*
 * Tests saving and loading map images, which are Shift-JIS text with one field to a line. A tag
 * gives the kind (@P choropleth, @M circle, @W blank), then come the title, the base map's name
 * and the settings of that kind, and after "#" three counted sections for values, figures and
 * texts. Writing lays a Workspace out as bytes and then replaces the target file. Loading parses
 * the bytes into a separate result, reads the base map with its area list, and changes the
 * workspace once these have succeeded, so the tests look closely at what survives a failure at
 * each of these stages.
 */
#include "core/image_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/idt_file.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "tests/support/load_map.h"

using namespace core;
using platform::Utf8ToSjis;
namespace fs = std::filesystem;

namespace {

// A workspace whose program folder holds the two-area fixture map.
struct MapWorkspace {
  Workspace ws;
  // ProgramDir is set first because the bare map name is looked up there. The checks are EXPECT
  // and not ASSERT, since GoogleTest's fatal assertions return from the function and cannot be
  // used in a constructor.
  MapWorkspace() {
    ws.ProgramDir = FIXTURE_DIR "/";
    ws.DataMapFile = ws.LoadedMapFile = "kanto.idt";
    EXPECT_TRUE(ReadAreaList(ws, "kanto.idt"));
    EXPECT_TRUE(testing_support::LoadMapFile(ws, "kanto.idt"));
  }
};

// Ends the last line with CR LF too, so results can be joined directly, and an empty string gives
// an empty line, which still takes up a field.
std::string Crlf(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out += Utf8ToSjis(line) + "\r\n";
  return out;
}

// The head of a choropleth image on the fixture map, to be followed by the sections.
const char* const kChoroplethHead[] = {"@P",  "人口", "kanto.idt", " 1.00000000000000E+0001", " 2.00000000000000E+0001",
                                       "1",   "1",    " 15",       "",                         "",
                                       "",    "",     "",          ""};

std::string ChoroplethWith(std::initializer_list<const char*> rest) {
  std::string out;
  for (const char* line : kChoroplethHead) out += Utf8ToSjis(line) + "\r\n";
  return out + Crlf(rest);
}

}  // namespace

TEST(ImageFileReal, WritesTwentyThreeCharactersRounded) {
  const struct {
    long double x;
    const char* text;
  } cases[] = {
      {150.0L, " 1.50000000000000E+0002"},
      {-0.25L, "-2.50000000000000E-0001"},
      {0.0L, " 0.00000000000000E+0000"},
      {1.23456789012345678L, " 1.23456789012346E+0000"},
      {9.999999999999999L, " 1.00000000000000E+0001"},
      {-1.7E38L, "-1.70000000000000E+0038"},
      {3E-39L, " 3.00000000000000E-0039"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageFileReal(c.x), c.text) << static_cast<double>(c.x);
    // The width is fixed: one place for a blank or minus, 16 for the mantissa with its point, and
    // 6 for the exponent, whose four digits are padded with zeros.
    EXPECT_EQ(ImageFileReal(c.x).size(), 23u);
  }
}

TEST(ImageFileReal, StoredValuesReadBackExactly) {
  // The fixed seed makes the same 2000 values come up in each run, so a failure can be repeated.
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-37, 37);
  for (int i = 0; i < 2000; ++i) {
    // The value is rounded to Real48 before it is written. Comparing with the unrounded long
    // double would fail on digits that the type cannot hold.
    const Real48 x(static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random)));
    // The smallest whole circle image: radius, reference text, base value, two colours, then "#"
    // and three empty sections. The base value is the field under test.
    std::string file = "@M\r\nt\r\nkanto.idt\r\n10\r\nr\r\n" + ImageFileReal(x) + "\r\n7\r\n1\r\n#\r\n0\r\n0\r\n0\r\n";
    ImageFileParse parsed = ParseImageFile(file);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(static_cast<long double>(parsed.content.circleBase), static_cast<long double>(x)) << ImageFileReal(x);
  }
}

TEST(ImageFileReal, OnlyDecimalNotationIsAReal) {
  struct Case {
    std::string token;
    bool ok;
  } cases[] = {
      {"1.5", true}, {"+1.5", true}, {"-0.25", true}, {"1.", true}, {".5", true}, {"1E+3", true}, {"2e-3", true},
      {"nan", false}, {"NAN(1)", false}, {"inf", false}, {"Infinity", false}, {"n", false}, {"I", false},
      {"-", false}, {".", false}, {"1e", false}, {"1e+", false}, {"0x1p3", false}, {"1.5x", false}, {"--1", false},
  };
  // The file stops at the token, so even a good number gives a parse that fails. The error text
  // tells the cases apart: only a refused token is reported as "数ではありません" (not a number).
  for (const Case& c : cases) {
    // The token is the last bytes of the input, as a fuzzer's buffer ends: nothing after it is read.
    const std::string file = "@M\r\nt\r\nkanto.idt\r\n10\r\nr\r\n" + c.token;
    // A buffer of exactly the file's size, without the zero byte that std::string keeps after its
    // data. A number reader that runs past the end would thus leave the allocation, which a memory
    // checker can report.
    const std::unique_ptr<char[]> exact(new char[file.size()]);
    std::memcpy(exact.get(), file.data(), file.size());
    ImageFileParse parsed = ParseImageFile(std::string_view(exact.get(), file.size()));
    const bool refusedAsNoNumber = !parsed.ok && parsed.error.find("数ではありません") != std::string::npos;
    EXPECT_EQ(!refusedAsNoNumber, c.ok) << c.token << ": " << parsed.error;
  }
}

TEST(ImageFileBytes, LaysOutEachKind) {
  MapWorkspace m;
  Workspace& ws = m.ws;
  ws.DataTitle = Utf8ToSjis("人口");
  ws.AreaCount = 2;
  ws.ValueText[1] = "10";
  ws.ValueText[2] = "";
  ws.Figures.Count = 1;
  // KindCircle and the number 3 are added into one kind code, which appears as 19 in the sections
  // below.
  ws.Figures.Items[0] = {1, -2, 300, 400, KindCircle + 3};
  ws.Texts.Count = 1;
  ws.Texts.Items[0] = {5, 6, 1, Utf8ToSjis("東京")};
  // Two values (the second empty, but keeping its line), one figure of five lines, and one text of
  // four. Each group is preceded by its count, and the same bytes must follow both the choropleth
  // and the circle settings.
  const std::string sections = Crlf({"#", "2", "10", "", "1", "1", "-2", "300", "400", "19", "1", "5", "6", "1", "東京"});

  ws.MapKind = MapChoropleth;
  ws.ValueMin = 10.0L;
  ws.ValueMax = 20.0L;
  // The array has eight limits but the file has lines for seven, so "spare" must not appear in the
  // output.
  ws.ClassLimits = {" 15", "", "", "", "", "", "", "spare"};
  EXPECT_EQ(ImageFileBytes(ws), ChoroplethWith({}) + sections);

  ws.MapKind = MapCircle;
  ws.CircleRadius = 12;
  ws.CircleRefText = "100";
  ws.CircleBase = -0.25L;
  ws.PlusColour = 7;
  ws.MinusColour = 1;
  EXPECT_EQ(ImageFileBytes(ws), Crlf({"@M", "人口", "kanto.idt", "12", "100", "-2.50000000000000E-0001", "7", "1"}) +
                                    sections);

  // A blank map names the loaded map and keeps no values; no decorations end in "0", "0".
  ws.MapKind = MapBlank;
  ws.LoadedMapFile = ws.ProgramDir + "other.idt";
  ws.Figures.Count = ws.Texts.Count = 0;
  // The title is empty and the value count 0, although DataTitle and two rows are still set in the
  // workspace. The path is cut to the bare file name, since the map lies in the program folder.
  EXPECT_EQ(ImageFileBytes(ws), Crlf({"@W", "", "other.idt", "#", "0", "0", "0"}));

  // With no map shown there is nothing to save, so no bytes come back instead of an empty image.
  ws.MapKind = MapNone;
  EXPECT_FALSE(ImageFileBytes(ws));
  ws.MapKind = MapBlank;
  ws.LoadedMapFile = "/tmp/caf\xC3\xA9/map.idt";  // "é": no Shift-JIS form
  EXPECT_FALSE(ImageFileBytes(ws));
}

TEST(ParseImageFile, ReadsWhatTheFileLaysOut) {
  // A title in place of the tag, blank lines before numbers, extra lines before "#".
  ImageFileParse p = ParseImageFile(Crlf({"題名", "kanto.idt", " 1.5E1", "", " 2E1 rest", "2", "3", "a", "b", "c", "d",
                                          "e", "f", "g", "extra", "", "#", "1", "7", "1", "1", "2", "3", "4", "255", "0"}));
  ASSERT_TRUE(p.ok) << p.line << ": " << p.error;
  EXPECT_EQ(p.content.kind, MapChoropleth);
  EXPECT_EQ(p.content.title, Utf8ToSjis("題名"));
  EXPECT_EQ(static_cast<long double>(p.content.valueMax), 20.0L);
  EXPECT_EQ(p.content.classMethod, 2);
  EXPECT_EQ(p.content.classLimits[6], "g");
  ASSERT_EQ(p.content.values.size(), 1u);
  EXPECT_EQ(p.content.values[0], "7");
  ASSERT_EQ(p.content.figures.size(), 1u);
  // 255 is the highest kind code accepted; 256 is refused in the next test.
  EXPECT_EQ(p.content.figures[0].KindCode, 255);
  EXPECT_TRUE(p.content.texts.empty());

  // LF alone ends a line too; a blank map's lines after its name are skipped up to "#".
  p = ParseImageFile("@W\nignored title\nkanto.idt\nanything\n#\n0\n0\n0");
  // The last "0" has no line end after it and must still count as a line.
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.content.kind, MapBlank);
}

TEST(ParseImageFile, RefusesWhatTheWorkspaceCannotHold) {
  // A good ending and a good blank-map head. Most cases below break one thing in files made from
  // such parts.
  const std::string tail = "#\r\n0\r\n0\r\n0\r\n";
  const std::string head = "@W\r\n\r\nkanto.idt\r\n";
  const struct {
    std::string file;
    const char* why;
  } cases[] = {
      {"", "empty file"},
      {head, "cut before #"},
      {head + "#\r\n0\r\n0\r\n", "cut before the text count"},
      {head + "#\r\n0\r\n1\r\n1\r\n2\r\n3\r\n4\r\n", "cut inside a figure"},
      {head + "#\r\n0\r\n0\r\n1\r\n1\r\n2\r\n3\r\n", "text line missing"},
      {head + "#\r\n3441\r\n0\r\n0\r\n", "more than 3440 rows"},
      {head + "#\r\n0\r\n241\r\n0\r\n", "more than 240 figures"},
      {head + "#\r\n0\r\n0\r\n241\r\n", "more than 240 texts"},
      {head + "#\r\n0\r\n-1\r\n0\r\n", "negative count"},
      {head + "#\r\n0\r\n1\r\n1\r\n2\r\n3\r\n4\r\n256\r\n0\r\n", "kind code above 255"},
      {head + "#\r\n0\r\n1\r\n40000\r\n2\r\n3\r\n4\r\n1\r\n0\r\n", "coordinate beyond 16 bits"},
      {head + "#\r\n0\r\n1\r\n1x\r\n2\r\n3\r\n4\r\n1\r\n0\r\n", "malformed integer"},
      {head + "#\r\n1\r\n123456789012\r\n0\r\n0\r\n", "value text over 11 bytes"},
      {"@W\r\n\r\n\r\n" + tail, "empty map name"},
      {"@P\r\nt\r\nkanto.idt\r\n1..5\r\n2\r\n1\r\n1\r\n" + tail, "malformed real"},
      {"@P\r\nt\r\nkanto.idt\r\nnan\r\n2\r\n1\r\n1\r\n" + tail, "nan"},
      {"@P\r\nt\r\nkanto.idt\r\n1\r\n2\r\n1\r\n1\r\n" + std::string(23, '1') + "\r\n" + tail, "limit over 22 bytes"},
      {"@M\r\nt\r\nkanto.idt\r\n10\r\n" + std::string(66, '1') + "\r\n0\r\n7\r\n1\r\n" + tail, "reference over 65"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "\r\nkanto.idt\r\n" + tail, "binary data"},
  };
  for (const auto& c : cases) {
    ImageFileParse p = ParseImageFile(c.file);
    EXPECT_FALSE(p.ok) << c.why;
    // A refusal must also carry a message, as the user needs to learn why the file was not opened.
    EXPECT_FALSE(p.error.empty()) << c.why;
  }
  // The unchanged parts joined together are accepted, so the refusals above come from what each
  // case alters and not from the shared pieces.
  EXPECT_TRUE(ParseImageFile(head + tail).ok);
}

TEST(ParseImageFile, RefusesFieldsOutOfTheirRangeWithTheLine) {
  const std::string tail = "#\r\n0\r\n0\r\n0\r\n";
  // Seven empty lines, one for each class limit, so that "#" comes after the limits and is not
  // taken for one of them.
  const std::string limits = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  auto choropleth = [&](const char* rule, const char* mode) {
    return "@P\r\nt\r\nkanto.idt\r\n1\r\n2\r\n" + std::string(rule) + "\r\n" + mode + "\r\n" + limits + tail;
  };
  auto circle = [&](const char* radius, const char* plus, const char* minus) {
    return "@M\r\nt\r\nkanto.idt\r\n" + std::string(radius) + "\r\n100\r\n50\r\n" + plus + "\r\n" + minus +
           "\r\n" + tail;
  };
  const struct {
    std::string file;
    std::size_t line;
    const char* field;
  } refused[] = {
      {choropleth("0", "1"), 6, "区分の境界 0 は 1 から 2 まで"},
      {choropleth("99", "1"), 6, "区分の境界 99"},
      {choropleth("1", "-7"), 7, "インデックスの形式 -7 は 0 から 7 まで"},
      {choropleth("2", "8"), 7, "インデックスの形式 8"},
      {circle("10", "9", "1"), 7, "正の色 9 は 0 から 8 まで"},
      {circle("10", "7", "-1"), 8, "負の色 -1"},
      {"@W\r\n\r\nkanto.idt\r\n#\r\n-32768\r\n0\r\n0\r\n", 5, "データ数 -32768 は 0 から 3440 まで"},
  };
  for (const auto& c : refused) {
    const ImageFileParse p = ParseImageFile(c.file);
    EXPECT_FALSE(p.ok) << c.field;
    // The number is that of the faulty field itself, counted from 1, and not of the line where the
    // parser stopped afterwards.
    EXPECT_EQ(p.line, c.line) << c.field;
    EXPECT_NE(p.error.find(c.field), std::string::npos) << p.error;
  }
  // The ends of each range, and what drawing takes as it is (a negative radius, a text's
  // background mode other than 1 or 2), are read.
  for (const std::string& file : std::vector<std::string>{choropleth("1", "0"), choropleth("2", "7"), circle("-5", "0", "8"),
                                  "@W\r\n\r\nkanto.idt\r\n#\r\n0\r\n0\r\n1\r\n1\r\n2\r\n9\r\nx\r\n"}) {
    const ImageFileParse p = ParseImageFile(file);
    EXPECT_TRUE(p.ok) << p.line << ": " << p.error;
  }
}

TEST(ParseImageFile, CutsALongTitleAndTextOnAWholeCharacterAndSaysSo) {
  std::string title, text = "x";
  for (int i = 0; i < 150; ++i) title += "あ";  // 300 bytes: 255 falls inside a character
  // The single-byte "x" puts the two-byte characters at odd offsets, so 80 bytes would end in the
  // middle of one. Whole characters give 1 + 39 * 2 = 79.
  for (int i = 0; i < 50; ++i) text += "字";    // 101 bytes: 80 falls inside one
  const std::string file = Crlf({"@P", title.c_str(), "kanto.idt", "1", "2", "1", "1", "", "", "", "", "", "", "", "#",
                                 "0", "0", "2", "1", "2", "1", text.c_str(), "3", "4", "2", "短い"});
  const ImageFileParse p = ParseImageFile(file);
  ASSERT_TRUE(p.ok) << p.line << ": " << p.error;
  // 127 whole characters make 254 bytes; byte 255 would be the first half of the next character.
  EXPECT_EQ(p.content.title, Utf8ToSjis(title).substr(0, 254));
  ASSERT_EQ(p.content.texts.size(), 2u);
  EXPECT_EQ(p.content.texts[0].Text, Utf8ToSjis(text).substr(0, 79));
  EXPECT_EQ(p.content.texts[1].Text, Utf8ToSjis("短い"));
  ASSERT_EQ(p.notes.size(), 2u);
  EXPECT_EQ(p.notes[0], "2 行目: タイトルが 300 バイトあるので 254 バイトで切りました");
  EXPECT_EQ(p.notes[1], "22 行目: 文字が 101 バイトあるので 79 バイトで切りました");
  EXPECT_TRUE(ParseImageFile(Crlf({"@W", "", "kanto.idt", "#", "0", "0", "0"})).notes.empty());
}

TEST(ReadImageFile, ReplacesKindDataAndDecorations) {
  MapWorkspace m;
  Workspace& ws = m.ws;
  ws.ValueText[1] = "old";
  ws.DataModified = true;
  // The process number keeps test programs running at the same time from writing each other's
  // file.
  const fs::path file = fs::temp_directory_path() / ("image_read_" + std::to_string(::getpid()) + ".trx");
  platform::SaveAtomically(file.string(), ChoroplethWith({"#", "2", "10", "20", "0", "1", "7", "8", "2", "東京"}));
  bool reset = false;
  // The callback stands for the caller's resetting of the map window, which a successful load is
  // expected to trigger.
  ImageReadResult r = ReadImageFile(ws, file.string(), [&] { reset = true; });
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_TRUE(reset);
  EXPECT_EQ(ws.MapKind, MapChoropleth);
  EXPECT_EQ(ws.DataTitle, Utf8ToSjis("人口"));
  EXPECT_EQ(ws.LoadedMapFile, "kanto.idt");
  EXPECT_EQ(ws.ClassLimits[0], " 15");
  EXPECT_EQ(ws.AreaCount, 2);
  EXPECT_EQ(static_cast<long double>(ws.Value[2]), 20.0L);  // values follow the texts
  // The flag was set above: data that has just come from a file no longer counts as changed.
  EXPECT_FALSE(ws.DataModified);
  EXPECT_EQ(ws.Figures.Count, 0);
  ASSERT_EQ(ws.Texts.Count, 1);
  EXPECT_EQ(ws.Texts.Items[0].BackMode, 2);
  EXPECT_EQ(ws.Texts.Items[0].Text, Utf8ToSjis("東京"));

  // Limits written by another hand are taken in the form every output draws and saves.
  ws.ClassLimits[7] = "stale";
  std::string untidy;
  for (const char* line : {"@P", "t", "kanto.idt", " 1.00000000000000E+0001", " 2.00000000000000E+0001", "1", "1",
                           "15 ", "-5", "\t20;note", "", "", "", "", "#", "0", "0", "0"})
    untidy += std::string(line) + "\r\n";
  platform::SaveAtomically(file.string(), untidy);
  ASSERT_TRUE(ReadImageFile(ws, file.string()).ok());
  // Numbers lose their trailing blank, tab and ";" comment, and those without a minus get a
  // leading blank in its place. The first empty limit after them becomes a single blank, and the
  // rest are empty, including the eighth, which the file does not contain and which held "stale".
  EXPECT_EQ(ws.ClassLimits, (std::array<std::string, 8>{" 15", "-5", " 20", " ", "", "", "", ""}));

  // A data count of 0 keeps the table's rows and values.
  ws.ValueText[1] = "33";
  platform::SaveAtomically(file.string(), ChoroplethWith({"#", "0", "0", "0"}));
  ASSERT_TRUE(ReadImageFile(ws, file.string()).ok());
  // An image without values must not wipe the user's table, so the two rows and the text set just
  // above stay.
  EXPECT_EQ(ws.AreaCount, 2);
  EXPECT_EQ(ws.ValueText[1], "33");

  // A circle graph keeps the base value it was drawn with.
  platform::SaveAtomically(file.string(), Crlf({"@M", "t", "kanto.idt", "10", "100", "-2.50000000000000E-0001", "3",
                                                "4", "#", "0", "0", "0"}));
  r = ReadImageFile(ws, file.string());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.kind, MapCircle);
  EXPECT_EQ(static_cast<long double>(ws.CircleBase), static_cast<long double>(Real48(-0.25L)));
  // The base is returned in the result as well as stored in the workspace, rounded to Real48 in
  // both places.
  EXPECT_EQ(r.circleBase, static_cast<long double>(Real48(-0.25L)));
  EXPECT_EQ(ws.CircleRefText, "100");
  EXPECT_EQ(ws.MinusColour, 4);
  fs::remove(file);
}

TEST(ReadImageFile, AFailedLoadKeepsTheDataTable) {
  MapWorkspace m;
  Workspace& ws = m.ws;
  ws.MapKind = MapBlank;
  ws.DataTitle = "kept";
  ws.ValueText[1] = "5";
  ws.Figures.Count = 3;
  const fs::path file = fs::temp_directory_path() / ("image_fail_" + std::to_string(::getpid()) + ".trx");
  bool reset = false;
  // Each call overwrites the same file and shares the one reset flag, so a callback run by any of
  // the loads would be noticed in the later checks.
  auto read = [&](const std::string& bytes) {
    platform::SaveAtomically(file.string(), bytes);
    return ReadImageFile(ws, file.string(), [&] { reset = true; });
  };

  // Refused before anything is touched: the map shown stays, too.
  EXPECT_EQ(read(ChoroplethWith({"#", "2", "10", "20", "1", "1"})).status, ImageReadStatus::Malformed);
  EXPECT_EQ(ReadImageFile(ws, file.string() + ".missing").status, ImageReadStatus::CannotRead);
  EXPECT_FALSE(reset);
  EXPECT_EQ(ws.MapKind, MapBlank);
  EXPECT_EQ(ws.LoadedMapFile, "kanto.idt");
  EXPECT_EQ(ws.Figures.Count, 3);

  // A base map that is missing or no map, or whose area list cannot be read: the map shown
  // and the data as they were, the map window not reset.
  const std::string broken = fs::temp_directory_path() / ("image_fail_" + std::to_string(::getpid()) + ".idt");
  // An area line but no @STARTOFPOINTS, so the file can be opened but is not a map.
  platform::SaveAtomically(broken, "c\r\na = 1,1\r\n");
  for (const std::string& map : {std::string("missing.idt"), broken}) {
    // The image itself is well formed and brings a new title and a value. If any of it were stored
    // before the base map had been read, "kept" and "5" would be gone below.
    ImageReadResult r = read(Crlf({"@P", "new", map.c_str(), "1", "2", "1", "1", "", "", "", "", "", "", "", "#", "1", "9",
                                   "0", "0"}));
    EXPECT_EQ(r.status, ImageReadStatus::MapUnreadable) << map;
    EXPECT_FALSE(reset);
    EXPECT_EQ(ws.MapKind, MapBlank);
    EXPECT_EQ(ws.LoadedMapFile, "kanto.idt");
    EXPECT_EQ(ws.MapAreaCount, 2);
    EXPECT_EQ(ws.DataTitle, "kept");
    EXPECT_EQ(ws.ValueText[1], "5");
    EXPECT_EQ(ws.DataMapFile, "kanto.idt");
    EXPECT_EQ(ws.Figures.Count, 3);
  }
  // The message from the map reader is passed on in detail, so the user learns what is wrong with
  // the base map and not just that it failed.
  EXPECT_NE(read(Crlf({"@W", "", broken.c_str(), "#", "0", "0", "0"})).detail.find("@STARTOFPOINTS"), std::string::npos);
  fs::remove(broken);
  fs::remove(file);
}

TEST(ReadImageFile, AnotherKindOfFileIsNamedAsNotAMapImage) {
  MapWorkspace m;
  const fs::path file = fs::temp_directory_path() / ("image_other_" + std::to_string(::getpid()) + ".trx");
  const std::string image = ChoroplethWith({"#", "0", "0", "0"});
  const struct {
    std::string bytes;
    const char* what;
  } others[] = {
      {"\xEF\xBB\xBF" + image, "a byte-order mark before the tag"},
      {"@p" + image.substr(2), "a lower-case tag"},
      {Crlf({"kanto.idt", "人口", "12", "34"}), "a data file"},
      {Crlf({"題名", "none.idt", "1", "2", "1", "1", "", "", "", "", "", "", "", "#", "0", "0", "0"}),
       "a title-first file whose map cannot be read"},
  };
  for (const auto& o : others) {
    platform::SaveAtomically(file.string(), o.bytes);
    const ImageReadResult r = ReadImageFile(m.ws, file.string());
    EXPECT_FALSE(r.ok()) << o.what;
    // Position 0 means that the message begins with the words "not a map image file"; a further
    // reason may follow them.
    EXPECT_EQ(r.detail.find("地図イメージファイルではありません"), 0u) << o.what << ": " << r.detail;
  }
  // A tagged file that is cut is named for its fault alone.
  platform::SaveAtomically(file.string(), image.substr(0, image.find("#")));
  const ImageReadResult cut = ReadImageFile(m.ws, file.string());
  EXPECT_EQ(cut.status, ImageReadStatus::Malformed);
  EXPECT_EQ(cut.detail.find("地図イメージファイルではありません"), std::string::npos) << cut.detail;
  fs::remove(file);
}

TEST(WriteImageFile, ReplacesTheFileOnlyWhenWhole) {
  MapWorkspace m;
  Workspace& ws = m.ws;
  const fs::path dir = fs::temp_directory_path() / ("image_write_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "map.trx").string();
  platform::SaveAtomically(file, "previous");
  ws.MapKind = MapNone;
  // No bytes can be made without a map, so the write must stop before it touches the file that is
  // already there.
  EXPECT_FALSE(WriteImageFile(ws, file));
  EXPECT_EQ(*platform::ReadFileBytes(file), "previous");
  ws.MapKind = MapBlank;
  ASSERT_TRUE(WriteImageFile(ws, file));
  EXPECT_EQ(*platform::ReadFileBytes(file), *ImageFileBytes(ws));
  // The parent folder does not exist, and writing reports failure instead of creating it.
  EXPECT_FALSE(WriteImageFile(ws, (dir / "no-folder" / "map.trx").string()));
  fs::remove_all(dir);
}
