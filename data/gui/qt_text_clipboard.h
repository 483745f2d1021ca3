#pragma once
// The desktop clipboard's plain text for the data commands, crossing the Shift-JIS codec.
#include "data/text_clipboard.h"

namespace data {

class QtTextClipboard : public TextClipboard {
 public:
  bool HasText() const override;
  // The clipboard's text in Shift-JIS; characters the code page lacks become "?".
  std::string Text() const override;
  // Lines go out with this desktop's line ends (LF), which every program here reads.
  void SetText(const std::string& sjisText) override;
};

}  // namespace data
