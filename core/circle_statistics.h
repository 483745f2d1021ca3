#pragma once
// The pass over the data that prepares a circle graph, the proposed reference value, and the
// checks that turn the circle dialog's fields into settings.
#include <string>

#include "core/workspace.h"

namespace core {

struct CircleStatistics {
  bool found = false;  // at least one row holds a number
  int count = 0;       // rows that hold a number
};

// Value := the number of every ValueText (exponents allowed); ValueMax/ValueMin := the largest
// and smallest absolute value; IntWidth, FracDigits and NumberWidth measured from the texts.
CircleStatistics ComputeCircleStatistics(Workspace& ws);

// The texts the circle dialog opens with.
struct CircleDialogTexts {
  std::string max, min;  // the two extremes, right-aligned
  std::string radius;    // field Rad
  std::string reference; // field Dat, the proposed reference value
  std::string base;      // field Bas
};

// False when the dialog must not open (no value, or every value is 0: message 10).
bool PrepareCircleDialog(const Workspace& ws, const CircleStatistics& stats, CircleDialogTexts* out);

// The reference value proposed for extremes max and min: their mean cut after the digit one
// place below the leading digit of max - min, written with width+1 and decimals+1 and its
// last trailing zero (and a bare point) dropped.
std::string ProposedReferenceText(long double max, long double min, int width, int decimals);

// What the user leaves in the dialog when it closes with OK.
struct CircleDialogResult {
  std::string radius, reference, base;  // Shift-JIS field texts
  int plusColour = 7, minusColour = 1;  // 0..8
};

// Stores the dialog's fields as the circle settings. Returns 0, or 12 when a field is refused
// (see the implementation for what is stored before the refusal).
int ApplyCircleDialog(Workspace& ws, const CircleDialogResult& result);

}  // namespace core
