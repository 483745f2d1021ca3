#include "convert/gis/header_names.h"

#include <algorithm>
#include <map>
#include <set>

#include "convert/gis/import_map.h"
#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace convert::gis {

namespace {

constexpr std::size_t kMaxName = 18;

// The first of name + "2", name + "3", ... (the name cut to leave room) that no area has yet.
std::string Unused(const std::string& name, std::set<std::string>* used) {
  for (int n = 2;; ++n) {
    const std::string suffix = std::to_string(n);
    std::string candidate = core::CutBytes(name, kMaxName - suffix.size()) + suffix;
    if (used->insert(candidate).second) return candidate;
  }
}

}  // namespace

std::string AreaNameForHeader(const std::string& utf8, bool* cut) {
  // Control characters (an escape sequence, line ends) never reach the map: a run of them
  // becomes one blank, as in the data table.
  std::string name;
  bool control = false;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20) {
      control = true;
      continue;
    }
    if (control) name.push_back(' ');
    control = false;
    name.push_back(c);
  }
  // Characters that would change how the header line is read get their full-width forms.
  std::string safe;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '=') {
      safe += "＝";
    } else if (name[i] == ';') {
      safe += "；";
    } else {
      safe.push_back(name[i]);
    }
  }
  std::string sjis = platform::Utf8ToSjis(safe);
  while (!sjis.empty() && sjis.front() == ' ') sjis.erase(0, 1);
  while (!sjis.empty() && sjis.back() == ' ') sjis.pop_back();
  if (!sjis.empty() && sjis[0] == '@') sjis = platform::Utf8ToSjis("＠") + sjis.substr(1);
  std::string result = core::CutBytes(sjis, kMaxName);
  *cut = result.size() < sjis.size();
  return result;
}

std::vector<std::string> HeaderNames(const std::vector<SourceArea>& areas, std::vector<std::string>* warnings) {
  std::vector<std::string> names(areas.size());
  for (std::size_t a = 0; a < areas.size(); ++a) {
    const SourceArea& area = areas[a];
    bool cut = false;
    names[a] = AreaNameForHeader(area.name, &cut);
    if (names[a].empty()) names[a] = AreaNameForHeader(area.code.empty() ? "?" : area.code, &cut);
    if (cut) warnings->push_back("名前を 18 バイトに切りました: " + area.name);
    const std::string sjis = platform::Utf8ToSjis(area.name);
    if (std::count(area.name.begin(), area.name.end(), '?') < std::count(sjis.begin(), sjis.end(), '?')) {
      warnings->push_back("Shift-JIS にない文字を ? にしました: " + area.name);
    }
  }
  // Names that came out alike from different source names: the first source name keeps it,
  // each later one gets a number.
  std::set<std::string> used(names.begin(), names.end());
  std::map<std::string, std::string> firstSource;       // header name → the source name that keeps it
  std::map<std::pair<std::string, std::string>, std::string> renamed;  // (header, source) → new name
  for (std::size_t a = 0; a < areas.size(); ++a) {
    auto [it, first] = firstSource.emplace(names[a], areas[a].name);
    if (first || it->second == areas[a].name) continue;
    const auto key = std::make_pair(names[a], areas[a].name);
    auto done = renamed.find(key);
    if (done == renamed.end()) {
      done = renamed.emplace(key, Unused(names[a], &used)).first;
      warnings->push_back("ほかの地域と同じ名前になるので変えました: " + areas[a].name + " → " +
                          platform::SjisToUtf8(done->second));
    }
    names[a] = done->second;
  }
  return names;
}

}  // namespace convert::gis
