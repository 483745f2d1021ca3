/*
 * Drives the conversion window from file choice to result. The two path fields are filled by a
 * chooser, by OpenWith or by hand, and a direction button then passes through ChooseDirection,
 * which completes the names and shows the execute and cancel buttons. GoBtnClick converts what the
 * fields hold at that moment and starts the timer that clears the result. Reset is the common way
 * back: it hides those controls and sets direction_ to None, without which GoBtnClick does
 * nothing.
 */
#include "convert/gui/conv_form.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>

#include "convert/proposed_names.h"
#include "core/confirm_overwrite.h"
#include "core/printable_text.h"
#include "platform/same_file.h"
#include "platform/text_codec.h"
#include "ui_conv_form.h"

TConvForm::TConvForm(platform::Host& host, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TConvForm>()), host_(host), import_(host, this) {
  ui_->setupUi(this);
  chooser_ = [this](const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(this, title, QString(), filter);
  };
  timer1_.setInterval(1500);
  connect(&timer1_, &QTimer::timeout, this, &TConvForm::Timer1Timer);
  connect(ui_->Button1, &QPushButton::clicked, this, &TConvForm::Button1Click);
  connect(ui_->Button2, &QPushButton::clicked, this, &TConvForm::Button2Click);
  connect(ui_->IDT2TXTBtn, &QPushButton::clicked, this, &TConvForm::IDT2TXTBtnClick);
  connect(ui_->TXT2IDTBtn, &QPushButton::clicked, this, &TConvForm::TXT2IDTBtnClick);
  connect(ui_->GoBtn, &QPushButton::clicked, this, &TConvForm::GoBtnClick);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &TConvForm::Reset);
  connect(ui_->ImportBtn, &QPushButton::clicked, this, &TConvForm::ImportBtnClick);
  connect(ui_->BitBtn3, &QPushButton::clicked, this, [] { QApplication::quit(); });
  ui_->Edit1->installEventFilter(this);
  ui_->Edit2->installEventFilter(this);
  // This first call sets the size policies that let hidden controls count in sizeHint() below.
  Reset();
  // One fixed size: the messages come and go without the window changing.
  ui_->ConvertMes->setText(QStringLiteral("テキストファイルから地図情報に変換します"));
  // Sample texts for measuring only; the Reset that follows setFixedSize hides both labels again.
  ui_->WorkingMes->setText(QStringLiteral("変換に失敗しました"));
  ui_->ConvertMes->show();
  setFixedSize(sizeHint());
  Reset();
}

// Defined here because the header only declares Ui::TConvForm, and unique_ptr needs the complete
// type to delete it.
TConvForm::~TConvForm() = default;

// A click into a path field drops the chosen direction, since the names it was chosen for may now
// change. The event is passed on, so the field still takes the click.
bool TConvForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui_->Edit1 || watched == ui_->Edit2) && event->type() == QEvent::MouseButtonPress) Reset();
  return QWidget::eventFilter(watched, event);
}

void TConvForm::Reset() {
  // A hidden control keeps its place in the layout, so the window never jumps.
  for (QWidget* w : {static_cast<QWidget*>(ui_->ConvertMes), static_cast<QWidget*>(ui_->WorkingMes),
                     static_cast<QWidget*>(ui_->GoBtn), static_cast<QWidget*>(ui_->CancelBtn)}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->hide();
  }
  direction_ = convert::Direction::None;
}

void TConvForm::OpenWith(const QString& path) {
  if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
    ui_->Edit2->setText(path);
  } else {
    ui_->Edit1->setText(path);
  }
}

void TConvForm::Button1Click() {
  // Comes before the chooser, so even a cancelled choice drops the direction, while the path
  // stays.
  Reset();
  const QString path = chooser_(QStringLiteral("地図情報ファイルの指定"), QStringLiteral("IDTﾌｧｲﾙ (*.idt *.IDT)"));
  if (!path.isEmpty()) ui_->Edit1->setText(path);
}

void TConvForm::Button2Click() {
  Reset();
  const QString path = chooser_(QStringLiteral("テキストファイルの指定"), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ (*.txt *.TXT)"));
  if (!path.isEmpty()) ui_->Edit2->setText(path);
}

// Writes the proposed names back into the fields, where GoBtnClick reads them: the user sees the
// names that will be used before executing.
void TConvForm::CompleteNames() {
  const convert::FileNames names =
      convert::ProposeNames(ui_->Edit1->text().toStdString(), ui_->Edit2->text().toStdString());
  ui_->Edit1->setText(QString::fromStdString(names.idt));
  ui_->Edit2->setText(QString::fromStdString(names.txt));
}

void TConvForm::ChooseDirection(convert::Direction direction, const QString& message) {
  CompleteNames();
  ui_->ConvertMes->setText(message);
  ui_->ConvertMes->show();
  ui_->GoBtn->show();
  ui_->CancelBtn->show();
  direction_ = direction;
}

void TConvForm::IDT2TXTBtnClick() {
  ChooseDirection(convert::Direction::IdtToTxt, QStringLiteral("ＩＤＴファイルからテキストに変換します"));
}

void TConvForm::TXT2IDTBtnClick() {
  ChooseDirection(convert::Direction::TxtToIdt, QStringLiteral("テキストファイルから地図情報に変換します"));
}

void TConvForm::GoBtnClick() {
  if (direction_ == convert::Direction::None) return;
  const bool toText = direction_ == convert::Direction::IdtToTxt;
  const std::string idt = ui_->Edit1->text().toStdString();
  const std::string txt = ui_->Edit2->text().toStdString();
  // An output over its own input is refused by the conversion itself, without a question.
  const std::string& output = toText ? txt : idt;
  // Answering no leaves the direction and buttons as they are, so the user can execute again.
  if (!platform::SameFile(toText ? idt : txt, output) && !core::ConfirmOverwrite(host_, output)) return;
  ui_->WorkingMes->setText(toText ? QStringLiteral("IDT→TXT 変換中") : QStringLiteral("TXT→IDT 作成中"));
  ui_->WorkingMes->show();
  // The conversion blocks the event loop, so the message has to be painted now to be seen at all.
  ui_->WorkingMes->repaint();
  convert::Outcome result;
  {
    platform::WaitCursor wait(host_);
    result = convert::ConvertFiles(direction_, idt, txt);
  }
  ui_->WorkingMes->setText(result.ok ? QStringLiteral("変換しました") : QStringLiteral("変換に失敗しました"));
  // Runs after success and failure alike.
  timer1_.start();
  // What was wrong inside a file is told; a file that cannot be opened needs no more words.
  if (!result.ok && !result.openFailed && !result.message.empty()) {
    host_.ShowBox(platform::Utf8ToSjis(core::PrintableText(result.message)), platform::Utf8ToSjis("ZUCONV"),
                  {platform::Buttons::Ok, platform::Icon::Exclamation});
  }
}

void TConvForm::ImportBtnClick() {
  Reset();
  // open() returns at once. The dialog is a member, so it keeps its entries from one opening to
  // the next.
  import_.open();
}

void TConvForm::Timer1Timer() {
  // A QTimer repeats by default; stopping it makes this one clearing per conversion.
  timer1_.stop();
  Reset();
}
