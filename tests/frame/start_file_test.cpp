/*
 * Drives OpenStartFile with scripted readers and checks which of them runs for each kind of file
 * and what the workspace holds afterwards. A test sets StartFile, replaces a reader where it needs
 * another result, makes the one call, then looks at the logged calls, the workspace and the
 * message boxes the host collected. Where the start file brings no table, the base map becomes the
 * data's map; it is a real map file, so its areas are really read.
 */
#include "frame/start_file.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "test_dirs.h"

using namespace frame;

namespace {

// The readers capture this, so a Fixture must stay where it was built: a copy's readers would
// still log into the first one's calls.
struct Fixture {
  core::Workspace ws;
  platform::ScriptedHost host;
  StartFileReaders readers;
  std::vector<std::string> calls;

  explicit Fixture(const std::string& name) {
    ws.ProgramDir = FreshDir(name);
    platform::SaveAtomically(ws.ProgramDir + "kanto.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
    ws.BaseMap = "kanto.IDT";
    // No such file is written to the folder; finding this name afterwards shows that the base map
    // was not put in its place.
    ws.DataMapFile = "other.IDT";
    readers.ReadDataFile = [this](const std::string& f) { calls.push_back("data " + f); return false; };
    readers.ReadMapImage = [this](const std::string& f) { calls.push_back("trx " + f); return MapImageRead{}; };
    readers.LoadMetafile = [this](const std::string& f) { calls.push_back("wmf " + f); return true; };
    readers.LoadEditFields = [this] { calls.push_back("fields"); };
  }
};

}  // namespace

TEST(OpenStartFile, DataFileReadKeepsItsMap) {
  Fixture f("start_data");
  f.ws.StartFile = "/d/POP.DAT";
  f.ws.DataModified = true;
  // This replacement does not log itself, so only "fields" is expected in calls below.
  f.readers.ReadDataFile = [&](const std::string&) { f.ws.DataMapFile = "kanto.IDT"; f.ws.AreaCount = 2; return true; };
  OpenStartFile(f.ws, f.host, f.readers);
  EXPECT_EQ(f.ws.DataFilePath, "/d/POP.DAT");
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"fields"}));
  EXPECT_TRUE(f.host.boxes.empty());
}

TEST(OpenStartFile, ByKindFallsBackToBaseMap) {
  struct Case {
    const char* file;
    MapImageRead image;
    std::vector<std::string> calls;
    const char* dataMap;
  } cases[] = {
      {"/d/POP.DAT", {}, {"data /d/POP.DAT"}, "kanto.IDT"},
      {"/d/MAP.TRX", {MapImageRead::Blank, 0}, {"trx /d/MAP.TRX"}, "kanto.IDT"},
      {"/d/MAP.TRX", {MapImageRead::Choropleth, 0}, {"trx /d/MAP.TRX", "fields"}, "other.IDT"},
      {"/d/PIC.WMF", {}, {"wmf /d/PIC.WMF"}, "kanto.IDT"},
      {"NOTES.TXT", {}, {}, "kanto.IDT"},
  };
  for (const Case& c : cases) {
    Fixture f("start_kind");
    f.ws.StartFile = c.file;
    if (f.ws.StartFile == "NOTES.TXT") {  // a file of no kind opens nothing, without a word
      f.ws.StartFile = f.ws.ProgramDir + c.file;
      platform::SaveAtomically(f.ws.StartFile, "notes");
    }
    MapImageRead image = c.image;
    f.readers.ReadMapImage = [&](const std::string& p) { f.calls.push_back("trx " + p); return image; };
    OpenStartFile(f.ws, f.host, f.readers);
    EXPECT_EQ(f.calls, c.calls) << c.file;
    EXPECT_EQ(f.ws.DataMapFile, c.dataMap) << c.file;
    EXPECT_TRUE(f.host.boxes.empty()) << c.file;
    // The count of 2 comes from reading kanto.IDT, so the map was loaded and not merely named.
    if (std::string(c.dataMap) == "kanto.IDT") {
      EXPECT_EQ(f.ws.AreaCount, 2) << c.file;
    }
  }
}

TEST(OpenStartFile, CircleImageKeepsItsBaseValue) {
  Fixture f("start_circle");
  f.ws.StartFile = "/d/MAP.TRX";
  f.readers.ReadMapImage = [](const std::string&) { return MapImageRead{MapImageRead::Circle, 42.5L}; };
  // Were 42.5 stored before the fields are loaded, this zero would overwrite it.
  f.readers.LoadEditFields = [&] { f.ws.CircleBase = 0.0L; };  // the fields hold no base value
  OpenStartFile(f.ws, f.host, f.readers);
  EXPECT_EQ(static_cast<double>(f.ws.CircleBase), 42.5);
}

TEST(OpenStartFile, IdtFileBecomesTheDataMap) {
  Fixture f("start_idt");
  f.ws.StartFile = f.ws.ProgramDir + "kanto.IDT";
  OpenStartFile(f.ws, f.host, f.readers);
  // The full path is kept here, while the fallback to the base map leaves the bare name.
  EXPECT_EQ(f.ws.DataMapFile, f.ws.StartFile);
  EXPECT_EQ(f.ws.AreaCount, 2);

}

TEST(OpenStartFile, AMissingFileIsNamed) {
  // One name has a map's ending and one has no known kind; both must lead to the same message.
  for (const char* file : {"/nowhere/X.IDT", "/nowhere/NOTES.TXT"}) {
    Fixture g("start_missing");
    g.ws.StartFile = file;
    OpenStartFile(g.ws, g.host, g.readers);
    ASSERT_EQ(g.host.boxes.size(), 1u) << file;
    EXPECT_EQ(platform::SjisToUtf8(g.host.boxes[0].text), std::string("ファイル：") + file + " が見つかりません。");
    EXPECT_EQ(g.ws.BaseMap, "kanto.IDT");
  }
}

TEST(OpenStartFile, UnreadableBaseMapGivesMessage2) {
  Fixture f("start_nobase");
  f.ws.BaseMap = "missing.IDT";
  f.ws.StartFile = "/d/POP.DAT";
  OpenStartFile(f.ws, f.host, f.readers);
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.host.boxes[0].text, platform::Utf8ToSjis("基本地図が指定されていません。"));
  // The unreadable name is cleared, but the data's map keeps its former value.
  EXPECT_TRUE(f.ws.BaseMap.empty());
  EXPECT_EQ(f.ws.DataMapFile, "other.IDT");
}
