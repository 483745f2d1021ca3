#pragma once
// The clipboard's plain text as the data commands see it: Shift-JIS bytes. The desktop form
// converts to and from the clipboard's Unicode text.
#include <string>

namespace data {

class TextClipboard {
 public:
  virtual ~TextClipboard() = default;
  virtual bool HasText() const = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& sjisText) = 0;
};

}  // namespace data
