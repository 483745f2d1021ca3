#pragma once
// The legend setting IndexMode packs two choices: its remainder by 4 (truncated) is the legend's
// order (1 ascending, 2 descending, anything else, a negative mode included, hides it), and a
// mode of 4 or more shows the end a class does not include one unit inside ("1.0～1.9").
namespace core {

enum class LegendOrder { Hidden, Ascending, Descending };

inline LegendOrder LegendOrderOf(int indexMode) {
  switch (indexMode % 4) {
    case 1: return LegendOrder::Ascending;
    case 2: return LegendOrder::Descending;
    default: return LegendOrder::Hidden;
  }
}
inline bool InsideNotation(int indexMode) { return indexMode >= 4; }

// The mode of an order (1 ascending, 2 descending, 3 hidden; anything else is 1) and a notation.
inline int IndexModeFrom(int order, bool insideNotation) {
  if (order < 1 || order > 3) order = 1;
  return order + (insideNotation ? 4 : 0);
}

}  // namespace core
