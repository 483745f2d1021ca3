// A Shapefile's index checked against its records before anything is imported.
#include "convert/gis/shape_index.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "convert/gis/source_map.h"
#include "platform/file_io.h"

namespace fs = std::filesystem;
using namespace convert::gis;

namespace {

// The four records of the fixture, its index changed by edit (bytes of the .shx).
convert::Outcome WithIndex(const std::string& name, const std::function<void(std::string&)>& edit,
                           const std::string& indexName = "areas.shx") {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path dir = testing::TempDir() + "shape_index_" + name + std::to_string(::getpid());
  fs::remove_all(dir);
  fs::copy(FIXTURE_DIR "/convert/sjis_shape", dir);
  std::string shx = *platform::ReadFileBytes((dir / "areas.shx").string());
  edit(shx);
  // The original index goes first, so that under another name, such as areas.SHX, the edited one
  // is the only index in the folder.
  fs::remove(dir / "areas.shx");
  EXPECT_TRUE(platform::SaveAtomically((dir / indexName).string(), shx));
  convert::Outcome checked = CheckShapeIndex((dir / "areas.shp").string());
  // The import refuses the same file with the same words.
  SourceMap map;
  convert::Outcome read = ReadSourceMap((dir / "areas.shp").string(), SourceOptions{}, &map);
  EXPECT_EQ(read.ok, checked.ok) << name;
  if (!checked.ok) {
    EXPECT_EQ(read.message, checked.message);
  }
  fs::remove_all(dir);
  return checked;
}

// Entries start after the 100-byte header and take 8 bytes each: offset, then length, both
// big-endian and counted in 16-bit words. Entry 1 is thus at byte 108, and an offset of 118 is
// stored as the bytes 0, 0, 0, 118.
void Entry(std::string& shx, int index, unsigned offsetWords, unsigned lengthWords) {
  for (int b = 0; b < 4; ++b) {
    shx[100 + 8 * index + b] = static_cast<char>(offsetWords >> (24 - 8 * b));
    shx[104 + 8 * index + b] = static_cast<char>(lengthWords >> (24 - 8 * b));
  }
}

}  // namespace

TEST(ShapeIndex, AnIndexThatMatchesItsRecordsIsTakenInAnyLetterCase) {
  EXPECT_TRUE(WithIndex("intact", [](std::string&) {}).ok);
  EXPECT_TRUE(WithIndex("upper", [](std::string&) {}, "areas.SHX").ok);
}

TEST(ShapeIndex, AnIndexThatDoesNotMatchIsRefusedNamingTheEntry) {
  // The intact offsets are 50, 118, 186 and 254: the file header is 50 words, and each record
  // takes a 4-word header plus 64 words of content. So 322 is the end of the data, and 10 lies
  // inside the file header. With all entries set to the first record, entry 1 is still right and
  // entry 2 is the one named.
  struct Case {
    const char* name;
    std::function<void(std::string&)> edit;
    const char* said;
  } cases[] = {
      {"all_first", [](std::string& s) { for (int i = 0; i < 4; ++i) Entry(s, i, 50, 64); }, "(2 番目の索引)"},
      {"swapped", [](std::string& s) { Entry(s, 0, 118, 64), Entry(s, 1, 50, 64); }, "(1 番目の索引)"},
      {"past_end", [](std::string& s) { Entry(s, 3, 322, 64); }, "(4 番目の索引)"},
      {"wrong_length", [](std::string& s) { Entry(s, 2, 186, 60); }, "(3 番目の索引)"},
      {"into_header", [](std::string& s) { Entry(s, 0, 10, 64); }, "(1 番目の索引)"},
      {"cut", [](std::string& s) { s.resize(s.size() - 3); }, "長さが合いません"},
  };
  for (const Case& c : cases) {
    const convert::Outcome r = WithIndex(c.name, c.edit);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.message.find(c.said), std::string::npos) << c.name << ": " << r.message;
  }
}
