#pragma once
// The help window: shows the program's HTML help pages (".HLP" operating help, ".HL2"
// technical help), with links between them.
#include <QWidget>

class QTextBrowser;

namespace frame {

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit THelpWindow(QWidget* parent);
  // Shows the page of a file (UTF-8 path); false when it cannot be read.
  bool Open(const QString& path);
  QString Page() const { return page_; }
  QTextBrowser* Browser;

 private:
  QString page_;
};

// A help page's text: UTF-8 as HTML pages are written, Shift-JIS when it is not UTF-8.
QString DecodeHelpPage(const std::string& bytes);

}  // namespace frame
