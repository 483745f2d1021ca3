#include "core/class_proposal.h"

#include <algorithm>

#include "core/text_utils.h"

namespace core {
namespace {

struct ProposalEntry {
  const char* name;
  const char* label;
};
const ProposalEntry Entries[ProposalCount] = {
    {"equal-count", "等分位"},
    {"equal-interval", "等間隔"},
    {"natural", "自然分類"},
    {"std-dev", "標準偏差"},
};

ProposalMethod Clamped(ProposalMethod m) { return m < ProposalCount ? m : ProposeEqualCount; }

}  // namespace

std::vector<long double> ProposeLimits(ProposalMethod method, bool nice, const ProposalInputs& in, int classes,
                                       int decimals) {
  std::vector<long double> limits;
  switch (Clamped(method)) {
    case ProposeEqualInterval: limits = EqualIntervalLimits(in.sorted, classes); break;
    case ProposeNatural: limits = NaturalBreakLimits(in.sorted, classes); break;
    case ProposeStdDev: limits = StdDevLimits(in.mean, in.deviation, classes); break;
    default: limits = EqualCountLimits(in.sorted, classes); break;
  }
  // A limit beyond the smallest or largest value (standard deviations of skewed data) would
  // show a range no area has in the legend; it is moved to the value at that end.
  if (!in.sorted.empty()) {
    for (long double& l : limits) l = std::clamp(l, in.sorted.front(), in.sorted.back());
  }
  return nice ? NiceLimits(limits, decimals) : limits;
}

const char* ProposalName(ProposalMethod method) { return Entries[Clamped(method)].name; }
const char* ProposalLabel(ProposalMethod method) { return Entries[Clamped(method)].label; }

bool ProposalFromName(const std::string& name, ProposalMethod* method) {
  for (int i = 0; i < ProposalCount; ++i) {
    if (AsciiUpper(name) == AsciiUpper(Entries[i].name)) {
      *method = static_cast<ProposalMethod>(i);
      return true;
    }
  }
  return false;
}

std::string ProposalSettingText(ProposalMethod method, bool nice) {
  if (Clamped(method) == ProposeEqualCount && !nice) return std::string();
  return std::string(ProposalName(method)) + (nice ? ",nice" : "");
}

bool ReadProposalSetting(const std::string& text, ProposalMethod* method, bool* nice) {
  const std::size_t comma = text.find(',');
  const std::string name = text.substr(0, comma);
  const std::string rest = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  if (!ProposalFromName(name, method)) return false;
  if (rest.empty()) *nice = false;
  else if (AsciiUpper(rest) == "NICE") *nice = true;
  else return false;
  return true;
}

}  // namespace core
