#pragma once
// TDecInputDialog: the borderless strip in which a text decoration is typed. It opens just
// below the place clicked, where the user looks: an edit field and the OK picture button,
// which is the default; Esc cancels (the "ｷｬﾝｾﾙ" button lies beyond the strip's width).
#include <QDialog>
#include <QRect>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;

namespace Ui {
class TDecInputDialog;
}

namespace map {

// Where the strip and its parts go for a tool bar (screen coordinates) and a character width.
struct StripLayout {
  QRect strip;     // screen
  int editWidth = 0;
  int okLeft = 0;  // within the strip
};
StripLayout LayOutStrip(const QRect& toolBar, int charWidth, int stripHeight);
// The same strip moved next to the point clicked (screen): below the text marker, or above
// the point where the screen ends below it, and never past the screen's edges.
StripLayout LayOutStripAt(const QPoint& click, const QRect& screen, const QRect& toolBar, int charWidth,
                          int stripHeight);

class TDecInputDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDecInputDialog(QWidget* parent = nullptr);
  ~TDecInputDialog() override;

  // Opens the strip at the layout with an empty field; true on OK with the text typed
  // (Shift-JIS, at most 80 bytes).
  bool Ask(const StripLayout& layout, std::string* sjis);

  QLineEdit* Edit() const;
  QPushButton* OkButton() const;

 private:
  std::unique_ptr<Ui::TDecInputDialog> ui_;
};

}  // namespace map
