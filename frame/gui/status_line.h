#pragma once
// The frame's status line: the current row below the data window, the pointer position below
// the map window, and what the commands report (a copy made, a file saved, a print done, work
// in progress). It is the Host the frame's commands see: everything else it passes on.
#include <QString>
#include <QTimer>

#include "platform/host.h"

class QLabel;
class QStatusBar;

namespace frame {

class StatusLine : public platform::Host {
 public:
  explicit StatusLine(platform::Host& inner);

  // Builds the three parts in the frame's status bar.
  void Build(QStatusBar& bar);
  QLabel* RowLabel() const { return row_; }
  QLabel* PointerLabel() const { return pointer_; }
  QLabel* MessageLabel() const { return message_; }
  // The row part stands below the data window: as wide as it.
  void SetRowWidth(int width);

  // Shown for a few seconds.
  void Show(const QString& text);

  platform::Answer ShowBox(const std::string& text, const std::string& caption, platform::BoxStyle style) override;
  // While the wait cursor is shown, the line says the program is at work.
  void SetWaitCursor(bool on) override;
  void ShowNotice(const std::string& title, const std::string& comment) override;
  void ShowStatus(const std::string& text) override;

 private:
  platform::Host& inner_;
  QLabel* row_ = nullptr;
  QLabel* pointer_ = nullptr;
  QLabel* message_ = nullptr;
  QTimer clear_;
  int waiting_ = 0;
};

}  // namespace frame
