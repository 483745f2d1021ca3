/*
 * Turns a choice of method into class limits, and into and out of the texts that name it. One
 * table holds the names, labels, help texts and functions, and the other functions look there, so
 * a method's entry serves the calculation, the command line and the settings alike. A proposal
 * runs from the entry's function through the clamp to the data's range and then the optional
 * rounding.
 */
#include "core/class_proposal.h"

#include <algorithm>

#include "core/text_utils.h"

namespace core {
namespace {

std::vector<long double> EqualCount(const ProposalInputs& in, int classes) { return EqualCountLimits(in.sorted, classes); }
std::vector<long double> EqualInterval(const ProposalInputs& in, int classes) {
  return EqualIntervalLimits(in.sorted, classes);
}
std::vector<long double> Natural(const ProposalInputs& in, int classes) { return NaturalBreakLimits(in.sorted, classes); }
std::vector<long double> StdDev(const ProposalInputs& in, int classes) {
  return StdDevLimits(in.mean, in.deviation, classes);
}

}  // namespace

// ProposalMethodOf uses the enum value as the index, so an entry out of order would run another
// method's function.
const ProposalMethodEntry ProposalMethods[ProposalCount] = {
    {ProposeEqualCount, "equal-count", "等分位", "等分位、既定", EqualCount},
    {ProposeEqualInterval, "equal-interval", "等間隔", "等間隔", EqualInterval},
    {ProposeNatural, "natural", "自然分類", "自然分類", Natural},
    {ProposeStdDev, "std-dev", "標準偏差", "標準偏差", StdDev},
};

const ProposalMethodEntry& ProposalMethodOf(ProposalMethod method) {
  return ProposalMethods[method < ProposalCount ? method : ProposeEqualCount];
}

std::vector<long double> ProposeLimits(ProposalMethod method, bool nice, const ProposalInputs& in, int classes,
                                       int decimals) {
  std::vector<long double> limits = ProposalMethodOf(method).limits(in, classes);
  // A limit beyond the smallest or largest value (standard deviations of skewed data) would
  // show a range no area has in the legend; it is moved to the value at that end.
  if (!in.sorted.empty()) {
    // Over values from 0 to 10 a limit of -1 becomes 0. Two limits beyond the same end become
    // equal, and NiceLimits leaves limits that do not ascend as they are.
    for (long double& l : limits) l = std::clamp(l, in.sorted.front(), in.sorted.back());
  }
  return nice ? NiceLimits(limits, decimals) : limits;
}

const char* ProposalName(ProposalMethod method) { return ProposalMethodOf(method).name; }
const char* ProposalLabel(ProposalMethod method) { return ProposalMethodOf(method).label; }

std::string ProposalNames() {
  std::string names;
  for (const ProposalMethodEntry& e : ProposalMethods) names += std::string(names.empty() ? "" : ", ") + e.name;
  return names;
}

std::string ProposalHelp() {
  std::string help;
  for (const ProposalMethodEntry& e : ProposalMethods)
    help += std::string(help.empty() ? "" : ", ") + e.name + " (" + e.help + ")";
  return help;
}

bool ProposalFromName(const std::string& name, ProposalMethod* method) {
  for (const ProposalMethodEntry& e : ProposalMethods) {
    if (AsciiUpper(name) == AsciiUpper(e.name)) {
      *method = e.method;
      return true;
    }
  }
  return false;
}

std::string ProposalSettingText(ProposalMethod method, bool nice) {
  // The comparison goes through the table, so an unknown value also counts as the default and
  // gives the empty text.
  if (ProposalMethodOf(method).method == ProposeEqualCount && !nice) return std::string();
  return std::string(ProposalName(method)) + (nice ? ",nice" : "");
}

// The empty text that stands for the default matches no name and gives false, so the caller has to
// handle it. "natural,x" also gives false, but *method is already set by then, while *nice is
// untouched.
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
