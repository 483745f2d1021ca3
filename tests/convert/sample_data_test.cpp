// The sample data shipped beside the base map reads with TIRUMA2's data-file reader.
#include <gtest/gtest.h>

#include <memory>

#include "data/data_file.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

using platform::Utf8ToSjis;

TEST(SampleData, ReadsOnTheBaseMapWithTheCensusPopulation) {
  auto ws = std::make_unique<core::Workspace>();
  ws->ProgramDir = SOURCE_DIR "/resources/maps/";
  const std::string path = ws->ProgramDir + "人口2020.DAT";
  const data::DataReadResult r = data::ParseDataFileAt(*ws, path);
  ASSERT_TRUE(r.ok()) << r.arg;
  EXPECT_EQ(ws->DataMapFile, "全国２.IDT");
  EXPECT_EQ(ws->DataTitle, Utf8ToSjis("都道府県別人口（2020年国勢調査）"));
  ASSERT_EQ(ws->AreaCount, 47);
  EXPECT_EQ(ws->AreaName[13], Utf8ToSjis("東京都"));
  EXPECT_EQ(ws->ValueText[13], "14047594");
  EXPECT_EQ(ws->ValueText[47], "1467480");
  // Written again by the program it comes out the same, byte for byte.
  EXPECT_EQ(data::DataFileBytes(*ws), *platform::ReadFileBytes(path));
}
