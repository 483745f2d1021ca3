#pragma once
// What a headless command line chooses for a map beyond its data file: settings for this run
// only (--set), the proposal of class limits (--method, --nice), explicit limits (--limits),
// the colours of the classes (--colours) and the title (--title). Nothing of it is written
// to the settings file.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/workspace.h"

namespace map {

struct MapChoices {
  std::vector<std::string> settings;  // "Key=Value" lines, in command-line order
  std::optional<core::ProposalMethod> method;
  bool nice = false;
  std::vector<std::string> limits;     // as typed, ascending numbers
  std::optional<std::string> colours;  // a ramp name or "#rrggbb,..."
  std::optional<std::string> title;    // Shift-JIS
};

// The option checks: "" and the value stored, or why the value cannot be used (naming it).
std::string ChooseMethod(MapChoices& c, const std::string& value);
std::string ChooseLimits(MapChoices& c, const std::string& value);
std::string ChooseColours(MapChoices& c, const std::string& value);
std::string ChooseSetting(MapChoices& c, const std::string& value);
std::string ChooseTitle(MapChoices& c, const std::string& utf8);

// After the settings file: --set lines, then the proposal and the colours.
void ApplySettingChoices(core::Workspace& ws, const MapChoices& c);
// After the data file is read: the title.
void ApplyDataChoices(core::Workspace& ws, const MapChoices& c);
// The data-information dialog answered as the command line says: explicit limits replace
// the proposal; a proposal with fewer classes than asked for is noted on `notes`.
void AnswerDataInfo(core::Workspace& ws, const MapChoices& c, std::ostream& notes);

}  // namespace map
