#pragma once
// TDecInputDialog: the borderless strip in which a text decoration is typed. It lies over the
// right end of the main window's tool bar: an edit field and the OK picture button, which is
// the default; Esc cancels (the "ｷｬﾝｾﾙ" button lies beyond the strip's width).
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

class TDecInputDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDecInputDialog(QWidget* parent = nullptr);
  ~TDecInputDialog() override;

  // Opens the strip over the tool bar with an empty field; true on OK with the text typed
  // (Shift-JIS, at most 80 bytes).
  bool Ask(const QRect& toolBar, int charWidth, std::string* sjis);

  QLineEdit* Edit() const;
  QPushButton* OkButton() const;

 private:
  std::unique_ptr<Ui::TDecInputDialog> ui_;
};

}  // namespace map
