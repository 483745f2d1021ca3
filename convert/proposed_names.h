#pragma once
// The names the window proposes when a direction is chosen: a missing name is taken from the
// other file and put beside it, so the output lands next to its input.
#include <string>

#include "convert/convert_files.h"

namespace convert {

// An empty field takes the other field's name, in the other's folder, with ".TXT" or ".IDT";
// missing extensions are added; both become absolute paths. Two empty fields stay empty.
FileNames ProposeNames(const std::string& idt, const std::string& txt);

}  // namespace convert
