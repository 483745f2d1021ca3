// Fuzz target: the converter's text-to-IDT parser, and the IDT-to-text direction, over arbitrary bytes.
#include <cstdint>
#include <sstream>
#include <string>

#include "convert/idt_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream text(bytes);
  std::ostringstream idt;
  const convert::Outcome made = convert::TextToIdt(text, idt);
  if (made.ok) {
    // What was written must convert back, and that text must make the very same bytes: the
    // first conversion already cleaned everything, so nothing drifts between round trips.
    std::istringstream again(idt.str());
    std::ostringstream back;
    if (!convert::IdtToText(again, back).ok) __builtin_trap();
    std::istringstream text2(back.str());
    std::ostringstream idt2;
    if (!convert::TextToIdt(text2, idt2).ok || idt2.str() != idt.str()) __builtin_trap();
  }
  std::istringstream raw(bytes);
  std::ostringstream out;
  convert::IdtToText(raw, out);
  return 0;
}
