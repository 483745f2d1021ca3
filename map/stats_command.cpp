/*
 * Prints the figures of a map dialog as text by running the map command itself with a callback in
 * place of the dialog. The workspace is started, given the setting choices, filled from the data
 * file and then given the data choices, in that order. The callback prints what the command
 * computed and returns false, which cancels the command. Whether the callback ran decides the exit
 * code.
 */
#include "map/stats_command.h"

#include <memory>

#include "core/circle_statistics.h"
#include "core/statistics.h"
#include "core/start_up.h"
#include "map/choropleth.h"
#include "map/circle_map.h"
#include "map/data_map_render.h"
#include "map/headless_view.h"
#include "platform/printing_host.h"
#include "platform/text_codec.h"

namespace map {

using platform::SjisToUtf8;

namespace {

const char* const StatisticsLabels[9] = {"有効データ数", "合計",   "最大値",   "最小値",      "中央値",
                                         "平均値",       "分散",   "標準偏差", "無効データ数"};

void Line(std::ostream& out, const std::string& label, const std::string& sjisText) {
  out << label << '\t' << SjisToUtf8(sjisText) << '\n';
}

void PrintDataInfo(const core::Workspace& ws, std::ostream& out) {
  for (int i = 0; i < 9; ++i) Line(out, StatisticsLabels[i], ws.StatisticsTexts[i]);
  for (int t = 0; t < 9; ++t) Line(out, std::to_string((t + 1) * 10) + "％Tile:", ws.PercentileTexts[t]);
  // All seven limits are printed whatever the class count; only the tallies below stop at
  // tally.classes.
  for (int k = 0; k < 7; ++k) Line(out, "区分値" + std::to_string(k + 1), ws.LimitDraft[k]);
  // Counted from the same LimitDraft that was just printed, so limits and counts belong together.
  const core::ClassTally tally = core::CountClasses(ws, ws.LimitDraft, ws.ClassMethod);
  for (int k = 0; k < tally.classes; ++k)
    out << "区分" << k + 1 << "の区域数\t" << tally.count[k] << '\n';
}

void PrintCircleInfo(const core::CircleDialogTexts& texts, std::ostream& out) {
  Line(out, "最大", texts.max);
  Line(out, "最小", texts.min);
  Line(out, "基準円の半径", texts.radius);
  Line(out, "基準円のデータ値", texts.reference);
  Line(out, "データの基底値", texts.base);
}

}  // namespace

int RunStatsCommand(const StatsRequest& req, std::ostream& out, std::ostream& err) {
  auto ws = std::make_unique<core::Workspace>();
  // Only the program's identity: the data file is read below.
  core::StartUp(*ws, core::StartUpInputFor({req.program}));
  ApplySettingChoices(*ws, req.choices);
  platform::PrintingHost host(err);
  HeadlessView view;
  if (!OpenDataFile(*ws, host, req.data)) return 1;
  ApplyDataChoices(*ws, req.choices);
  // Set after the file is open and before the map command runs; 0 keeps the count already in the
  // workspace.
  if (req.classes != 0) ws->ClassCount = static_cast<std::int16_t>(req.classes);

  // The dialog is printed and then cancelled, so the command stops before the map.
  bool printed = false;
  if (req.circle) {
    ShowCircleMap(*ws, host, view, nullptr,
                  [&](const core::CircleDialogTexts& texts, int, int, core::CircleDialogResult*) {
                    PrintCircleInfo(texts, out);
                    printed = true;
                    return false;
                  });
  } else {
    ShowChoropleth(*ws, host, view, nullptr, [&](core::Workspace& shown) {
      // The choices are answered before printing, so the printed texts include their effect.
      AnswerDataInfo(shown, req.choices, err);
      PrintDataInfo(shown, out);
      printed = true;
      return false;
    });
  }
  // A command that gives up before reaching its dialog never calls the callback, and that counts
  // as failure.
  return printed ? 0 : 1;
}

}  // namespace map
