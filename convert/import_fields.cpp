/*
 * Builds the window's fields from the import's option table and feeds their values back through
 * it, both directions using the same entry index.
 */
#include "convert/import_fields.h"

#include <algorithm>

namespace convert {
namespace {

// "地域名の欄 (既定: name)" -> "地域名の欄"; "地域コードの欄: 同じ..." -> "地域コードの欄".
std::string FirstPhrase(const std::string& help) {
  std::size_t end = help.size();
  // The earliest stop wins; an absent one gives npos, which min discards, so help without any stop
  // is returned whole.
  for (const char* stop : {" (", ": ", "; "}) end = std::min(end, help.find(stop));
  return help.substr(0, end);
}

const std::vector<gis::ImportOption>& Entries() {
  static const std::vector<gis::ImportOption> entries = gis::ImportOptionEntries();
  return entries;
}

}  // namespace

const std::vector<ImportField>& ImportFields() {
  static const std::vector<ImportField> fields = [] {
    std::vector<ImportField> out;
    for (std::size_t i = 0; i < Entries().size(); ++i) {
      const platform::OptionSyntax& s = Entries()[i].syntax;
      const std::string& name = s.names.back();
      // The position i is stored as the entry, so fields must stay in table order; rfind at 0
      // tests for the prefix "inset".
      out.push_back({i, name, FirstPhrase(s.help), s.help, s.valueName, name.rfind("inset", 0) == 0, s.repeats});
    }
    return out;
  }();
  return fields;
}

std::string ApplyImportFields(const std::vector<FieldValue>& values, gis::ImportOptions* options) {
  for (const auto& [entry, value] : values) {
    // Stops at the first error, leaving the values before it already stored in options.
    std::string error = Entries().at(entry).apply(*options, value);
    if (!error.empty()) return ImportFields().at(entry).label + ": " + error;
  }
  return gis::CheckImportOptions(*options);
}

}  // namespace convert
