/*
 * Fills in a missing file name from its counterpart, then completes both names with an extension
 * and an absolute path.
 */
#include "convert/proposed_names.h"

#include "core/text_utils.h"

namespace convert {
namespace {

std::string Beside(const std::string& path, const std::string& extension) {
  const core::PathParts parts = core::SplitPath(path);
  return parts.folder + parts.name + extension;
}

std::string Completed(std::string path, const std::string& extension) {
  // Returns before the extension is added, so an empty field does not turn into a bare ".TXT" in
  // the current folder.
  if (path.empty()) return path;
  if (core::SplitPath(path).extension.empty()) path += extension;
  return core::ExpandPath(path);
}

}  // namespace

FileNames ProposeNames(const std::string& idtIn, const std::string& txtIn) {
  std::string idt = idtIn;
  std::string txt = txtIn;
  if (txt.empty() && !idt.empty()) txt = Beside(idt, ".TXT");
  if (idt.empty() && !txt.empty()) idt = Beside(txt, ".IDT");
  return {Completed(idt, ".IDT"), Completed(txt, ".TXT")};
}

}  // namespace convert
