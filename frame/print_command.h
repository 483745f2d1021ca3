#pragma once
// tiruma2 --print IN -o OUT.pdf and --print-data DATA -o OUT.pdf: the map or the data list
// printed into a PDF by the print commands' own code, without a window or a printer.
#include <array>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>

#include "frame/print_job.h"
#include "map/data_map_render.h"
#include "map/map_choices.h"

namespace frame {

enum class PaperSize { A4, A3, B5, Letter };

struct PrintRequest {
  std::string program = "tiruma2";  // argv[0]
  std::string input;
  std::string output;
  double scale = -1.0;  // ≤ 0: fitted to the page
  std::array<std::int16_t, 4> margins{20, 20, 25, 25};  // left, right, top, bottom (mm)
  std::int16_t copies = 1;
  PaperSize paper = PaperSize::A4;
  bool landscape = false;
  std::int16_t columns = 3;
  double lineInterval = 1.2;
  int fontSize = 10;  // points
  // The map of a data file, as --render draws it.
  std::optional<map::DataMapKind> kind;
  int classes = 0;
  map::MapChoices choices;
};

// Returns 0 when written, 1 when the input cannot be printed or the PDF cannot be written,
// 2 when the request is wrong (margins leaving no room, no line fitting); nothing is written
// unless 0. Messages go to err.
int RunPrintCommand(const PrintRequest& request, std::ostream& err);
int RunPrintDataCommand(const PrintRequest& request, std::ostream& err);

}  // namespace frame
