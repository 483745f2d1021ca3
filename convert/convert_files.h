#pragma once
// One conversion between files, as the window's execute button and the command line run it,
// and the completion of the two file names before a direction is chosen.
#include <ostream>
#include <string>

#include "convert/idt_text.h"

namespace convert {

enum class Direction { None, IdtToTxt, TxtToIdt };

struct FileNames {
  std::string idt;
  std::string txt;
};

// An empty text name becomes the IDT file's name with ".TXT" in the current folder; missing
// extensions are added (".IDT", ".TXT"); both become absolute paths.
FileNames CompleteNames(const std::string& idt, const std::string& txt);

// The file name of path without its folder, with extension in place of its own.
std::string OtherName(const std::string& path, const std::string& extension);

// Converts between files of the file system. The output is written atomically and never
// replaces the input.
Outcome ConvertFiles(Direction direction, const std::string& idtPath, const std::string& txtPath);

// Converts a file (the IDT file for IdtToTxt, the text file for TxtToIdt) into a stream.
Outcome ConvertToStream(Direction direction, const std::string& inputPath, std::ostream& out);

}  // namespace convert
