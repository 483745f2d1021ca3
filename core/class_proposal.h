#pragma once
// The class limits proposed to the user before a choropleth: equal counts, equal intervals,
// natural breaks or standard deviations, optionally rounded to few significant digits. Each
// method works on the valid values sorted ascending and gives at most classes - 1 limits;
// a limit is the first value of the class above it (the lower limit is included).
#include <string>
#include <vector>

#include "core/workspace.h"

namespace core {

// The quotient n / (classes / (t + 1)) truncated, evaluated in that order in extended
// precision: the equal-count proposals and the percentiles are defined by it.
int Quantile(int n, int classes, int t);

std::vector<long double> EqualCountLimits(const std::vector<long double>& sorted, int classes);
// classes - 1 limits evenly between the smallest and the largest value.
std::vector<long double> EqualIntervalLimits(const std::vector<long double>& sorted, int classes);
// The partition into classes that minimises the sum of squared deviations from the class
// means (exact); with fewer distinct values than classes, one class per distinct value.
std::vector<long double> NaturalBreakLimits(const std::vector<long double>& sorted, int classes);
// classes - 1 limits one standard deviation apart, centred on the mean.
std::vector<long double> StdDevLimits(long double mean, long double deviation, int classes);

// Each limit rounded on its own to the fewest significant digits that keep the limits
// ascending and distinct once written with `decimals` decimals; limits that are not
// ascending to begin with keep their value.
std::vector<long double> NiceLimits(const std::vector<long double>& limits, int decimals);

struct ProposalInputs {
  std::vector<long double> sorted;  // the valid values, ascending
  long double mean = 0.0L;
  long double deviation = 0.0L;
};
// The limits of `method`, each within the range of the values, then rounded when `nice`.
std::vector<long double> ProposeLimits(ProposalMethod method, bool nice, const ProposalInputs& in, int classes,
                                       int decimals);

// The methods, one entry each in the order of their enum values: a new method is an enum value,
// an entry here and the file of its function.
struct ProposalMethodEntry {
  ProposalMethod method;
  const char* name;   // on the command line and in the settings file ("equal-count", ...)
  const char* label;  // its button in the dialog (UTF-8)
  const char* help;   // beside its name in the command line's help (UTF-8)
  std::vector<long double> (*limits)(const ProposalInputs& in, int classes);
};
constexpr int ProposalCount = 4;
extern const ProposalMethodEntry ProposalMethods[ProposalCount];
// The entry of a method; an unknown value is equal counts.
const ProposalMethodEntry& ProposalMethodOf(ProposalMethod method);

const char* ProposalName(ProposalMethod method);
const char* ProposalLabel(ProposalMethod method);  // UTF-8
bool ProposalFromName(const std::string& name, ProposalMethod* method);  // case-insensitive
// "equal-count, equal-interval, ..." and "equal-count (等分位、既定), ..." (UTF-8).
std::string ProposalNames();
std::string ProposalHelp();

// The settings value of a proposal choice: "" for the default (equal counts, not rounded),
// else the method's name with ",nice" when rounded.
std::string ProposalSettingText(ProposalMethod method, bool nice);
bool ReadProposalSetting(const std::string& text, ProposalMethod* method, bool* nice);

}  // namespace core
