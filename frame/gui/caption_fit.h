#pragma once
// Every dialog of the program wide enough to show its whole caption: a window frame cuts a
// caption longer than its window short ("メタファ… ション").
#include <QDialog>
#include <QObject>

namespace frame {

// The width a window needs for its caption: the text in the title font, with room for the
// frame's buttons and edges.
int CaptionWidth(const QWidget& window);

// Widens the dialog (its minimum width) to CaptionWidth when it is narrower.
void FitCaption(QDialog& dialog);

// Applied to the application: fits each dialog's caption as the dialog is shown and when its
// caption changes.
class CaptionFitter : public QObject {
 public:
  explicit CaptionFitter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace frame
