#pragma once
// The options of the import as the window shows them: one field per option of the import's
// option table, so an option added there appears in the window with its own check. The options
// of an inset (--inset and those after it that apply to it) form one row of the inset table.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "convert/gis/import_map.h"
#include "convert/gis/import_options.h"

namespace convert {

struct ImportField {
  std::size_t entry;       // index into the import's option entries
  std::string name;        // "name-field": the option as the command line writes it, without dashes
  std::string label;       // the first phrase of the option's help
  std::string help;        // the whole help line
  std::string valueName;   // "W,H"; empty for a switch
  bool insetColumn;        // one column of an inset row
  bool repeats;            // may hold several values, one per line
};

// The fields in the order of the help text.
const std::vector<ImportField>& ImportFields();

// A value given in a field: the entry and its text ("" for a switch that is on). Fields are
// applied in this order (each line of a field that repeats as one value), each inset row as
// its --inset followed by its other columns.
using FieldValue = std::pair<std::size_t, std::string>;

// Checks and stores every value through its option; "" when all were taken, else the field's
// label and what is wrong with the value. The import's own completeness check runs last.
std::string ApplyImportFields(const std::vector<FieldValue>& values, gis::ImportOptions* options);

}  // namespace convert
