#pragma once
// The window of ZUCONV: two file fields, the direction buttons, the execute button and the
// status line that clears itself 1500 ms after a conversion; a button opens the import of
// GIS boundary files.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "convert/convert_files.h"
#include "convert/gui/import_dialog.h"
#include "platform/host.h"

namespace Ui {
class TConvForm;
}

class TConvForm : public QWidget {
  Q_OBJECT

 public:
  // How a file is chosen: (title, filter) -> path, empty on cancel. Tests replace it.
  using FileChooser = std::function<QString(const QString& title, const QString& filter)>;

  explicit TConvForm(platform::Host& host, QWidget* parent = nullptr);
  ~TConvForm() override;

  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
  // A file named on the command line: a text file goes into Edit2, any other into Edit1.
  void OpenWith(const QString& path);
  convert::Direction direction() const { return direction_; }
  Ui::TConvForm* ui() const { return ui_.get(); }
  QTimer* Timer1() { return &timer1_; }
  TImportDialog* ImportDialog() { return &import_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reset();
  void CompleteNames();
  void Button1Click();
  void Button2Click();
  void IDT2TXTBtnClick();
  void TXT2IDTBtnClick();
  void GoBtnClick();
  void Timer1Timer();
  void ImportBtnClick();
  void ChooseDirection(convert::Direction direction, const QString& message);

  std::unique_ptr<Ui::TConvForm> ui_;
  platform::Host& host_;
  QTimer timer1_;
  convert::Direction direction_ = convert::Direction::None;
  FileChooser chooser_;
  TImportDialog import_;
};
