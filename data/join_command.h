#pragma once
// The headless join: `tiruma2 --join TABLE --map MAP.IDT -o OUT.DAT [--name-column N |
// --code-column N] --value-column M [--header-rows H] [--prefecture-column P]
// [--aggregate sum] [--per-column D [--per K]] [--title TEXT] [--strict]` writes a data file
// of MAP whose values come from TABLE's rows, matched to the areas by name or code.
#include <optional>
#include <ostream>
#include <string>

#include "data/table_join.h"

namespace data {

struct JoinRequest {
  std::string program = "tiruma2";  // argv[0]: the program folder follows it
  std::string table, map, output;   // paths as given
  KeyKind keyKind = KeyKind::Name;
  int keyColumn = 0;     // 0: the column that names the most areas, as the dialog offers
  int valueColumn = 0;  // 0: not given
  int headerRows = -1;  // -1: guessed (rows before the first area row)
  int prefectureColumn = -1;  // -1: guessed as the dialog does; 0 never happens
  Aggregate aggregate = Aggregate::None;
  int perColumn = 0;
  long double perUnit = 1;
  std::optional<std::string> title;  // UTF-8; without it the header cell above the values
  bool strict = false;
};

// The request names the table, the map, the output and the value column. The choices made
// (key column and rule, header rows, title source, sum, rate) and the rows that do not land
// are written on err, then a summary line. Returns 0 when the file was written; 1 when the
// table, the map or the join cannot be used (as the dialog refuses: no row lands, several
// rows per area without --aggregate sum), when --strict meets a row that does not land, an
// area without a row or a rounded value, or when writing fails; 2 for a title Shift-JIS
// cannot hold. Nothing is written unless the result is 0.
int RunJoinCommand(const JoinRequest& request, std::ostream& err);

}  // namespace data
