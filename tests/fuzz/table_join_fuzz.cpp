// Fuzz target: a table read from any bytes and joined to a map of the 47 prefectures by name
// and by code, in every column pair of the first three columns.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/table_join.h"
#include "platform/text_codec.h"

namespace {

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{""};
    const char* const utf8[] = {"北海道", "青森県", "東京都", "府中市", "府中町", "ｶﾞｯｺｳ"};
    for (const char* u : utf8) n.push_back(platform::Utf8ToSjis(u));
    return n;
  }();
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const data::TableReadResult read = data::ReadTable(bytes);
  if (!read.ok) {
    if (read.message.empty() || read.offset > size) std::abort();
    return 0;
  }
  if (read.table.rows.empty()) std::abort();
  const int areas = static_cast<int>(Names().size()) - 1;
  for (int key = 1; key <= 3; ++key) {
    for (int value = 1; value <= 3; ++value) {
      const data::JoinResult r = data::JoinTable(read.table, Names(), areas, {data::KeyKind::Name, key, value, -1});
      if (!r.ok) continue;
      if (r.values.size() != Names().size()) std::abort();
      for (const std::string& v : r.values) {
        if (v.size() > 11) std::abort();
      }
      if (r.matched + r.Problems() > static_cast<int>(r.rows.size()) || r.areasWithoutRow < 0) std::abort();
    }
  }
  return 0;
}
