#pragma once
// What the join tests start from: a table of tests/fixtures/join read as the join reads it,
// and the areas of the shipped prefecture map.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/idt_file.h"
#include "core/workspace.h"
#include "data/table_reader.h"
#include "platform/file_io.h"

namespace datatest {

inline data::Table JoinFixture(const std::string& name) {
  std::optional<std::string> bytes = platform::ReadFileBytes(FIXTURE_DIR "/join/" + name);
  EXPECT_TRUE(bytes) << name;
  data::TableReadResult r = data::ReadTable(bytes.value_or(""));
  EXPECT_TRUE(r.ok) << name << ": " << r.message;
  return r.table;
}

inline std::unique_ptr<core::Workspace> SampleMap() {
  auto ws = std::make_unique<core::Workspace>();
  ws->ProgramDir = SOURCE_DIR "/resources/maps/";
  EXPECT_TRUE(core::ReadAreaList(*ws, "全国２.IDT"));
  return ws;
}

}  // namespace datatest
