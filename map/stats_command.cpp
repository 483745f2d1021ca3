#include "map/stats_command.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "core/circle_statistics.h"
#include "core/messages.h"
#include "core/start_up.h"
#include "core/statistics.h"
#include "map/data_map_render.h"
#include "platform/text_codec.h"

namespace map {

using platform::SjisToUtf8;

namespace {

const char* const StatisticsLabels[9] = {"有効データ数", "合計",   "最大値",   "最小値",      "中央値",
                                         "平均値",       "分散",   "標準偏差", "無効データ数"};

void Line(std::ostream& out, const std::string& label, const std::string& sjisText) {
  out << label << '\t' << SjisToUtf8(sjisText) << '\n';
}

int Usage(const std::string& problem) {
  std::cerr << "tiruma2 --stats: " << problem << '\n'
            << "usage: tiruma2 --stats DATA [--classes K] [--circle]\n";
  return 2;
}

}  // namespace

int PrintStatistics(core::Workspace& ws, bool circle, std::ostream& out, std::ostream& err) {
  if (circle) {
    core::CircleStatistics stats = core::ComputeCircleStatistics(ws);
    core::CircleDialogTexts texts;
    if (!core::PrepareCircleDialog(ws, stats, &texts)) {
      core::PrintMessage(err, 10, std::string());
      return 1;
    }
    Line(out, "最大", texts.max);
    Line(out, "最小", texts.min);
    Line(out, "基準円の半径", texts.radius);
    Line(out, "基準円のデータ値", texts.reference);
    Line(out, "データの基底値", texts.base);
    return 0;
  }
  int code = core::ComputeStatistics(ws);
  if (code != core::StatisticsReady) {
    core::PrintMessage(err, core::StatisticsMessage(code), std::string());
    return 1;
  }
  for (int i = 0; i < 9; ++i) Line(out, StatisticsLabels[i], ws.StatisticsTexts[i]);
  for (int t = 0; t < 9; ++t) Line(out, std::to_string((t + 1) * 10) + "％Tile:", ws.PercentileTexts[t]);
  for (int k = 0; k < 7; ++k) Line(out, "区分値" + std::to_string(k + 1), ws.LimitDraft[k]);
  return 0;
}

int RunStatsCommand(const std::vector<std::string>& args) {
  std::string dataPath;
  bool circle = false;
  int classes = 0;
  // The program name comes first unless the caller left it out.
  std::size_t first = !args.empty() && args[0] != "--stats" ? 1 : 0;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--stats") {
      if (i + 1 >= args.size()) return Usage("no data file named");
      dataPath = args[++i];
    } else if (a == "--circle") {
      circle = true;
    } else if (a == "--classes") {
      if (i + 1 >= args.size()) return Usage("--classes needs a number");
      char* end = nullptr;
      long k = std::strtol(args[++i].c_str(), &end, 10);
      if (*end != '\0' || k < 2 || k > 8) return Usage("--classes takes a number from 2 to 8");
      classes = static_cast<int>(k);
    } else {
      return Usage("unknown argument " + a);
    }
  }
  if (dataPath.empty()) return Usage("no data file named");

  auto ws = std::make_unique<core::Workspace>();
  // Only the program's identity: the data file is read below and the command line names no
  // file to open at start.
  core::StartUp(*ws, core::StartUpInputFor({first == 1 ? args[0] : std::string("tiruma2")}));
  if (classes != 0) ws->ClassCount = static_cast<std::int16_t>(classes);

  DataMapRefusal read = ReadDataFile(*ws, dataPath);
  if (read.message != 0) {
    core::PrintMessage(std::cerr, read.message, read.arg);
    return 1;
  }
  return PrintStatistics(*ws, circle, std::cout, std::cerr);
}

}  // namespace map
