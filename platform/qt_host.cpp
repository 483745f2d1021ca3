/*
 * Shows the program's message boxes and notices with Qt, translating its icon, button and answer
 * values to Qt's and back. ShowBox blocks until the user answers, while ShowNotice returns at once
 * and leaves the dialog to close itself. Both take the owner from a QPointer, which turns null if
 * that window is destroyed, so the dialogs then simply have no parent.
 */
#include "platform/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt_text.h"

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

}  // namespace

Answer QtHost::ShowBox(const std::string& text, const std::string& caption, BoxStyle style) {
  QMessageBox box(ToQtIcon(style.icon), ToUnicode(caption), ToUnicode(text), ToQtButtons(style.buttons),
                  owner_.data());
  // The toolkit's own button texts are English; every text the user sees is Japanese.
  const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } kTexts[] = {{QMessageBox::Ok, "OK"},
                {QMessageBox::Cancel, "キャンセル"},
                {QMessageBox::Yes, "はい(&Y)"},
                {QMessageBox::No, "いいえ(&N)"}};
  for (const auto& t : kTexts) {
    // button() returns null for a button this box does not have, so the table can list all four.
    if (QAbstractButton* b = box.button(t.button)) b->setText(QString::fromUtf8(t.text));
  }
  // A box must be answerable even while the wait cursor is shown.
  bool waiting = QApplication::overrideCursor() != nullptr;
  // Override cursors form a stack: the arrow goes on top of the wait cursor, and the restore after
  // exec() removes only the arrow.
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  int pressed = box.exec();
  if (waiting) QApplication::restoreOverrideCursor();
  switch (pressed) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
  }
  // In an OK/Cancel box anything other than OK counts as Cancel. A box with OK alone answers Ok
  // however it was closed.
  return style.buttons == Buttons::OkCancel && pressed != QMessageBox::Ok ? Answer::Cancel : Answer::Ok;
}

// Every call with true pushes a cursor and needs one matching call with false.
void QtHost::SetWaitCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtHost::ShowNotice(const std::string& title, const std::string& comment) {
  auto* notice = new QDialog(owner_.data(), Qt::Dialog);
  // The dialog frees itself on closing, so nobody keeps or deletes the pointer.
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setWindowTitle(ToUnicode(title));
  auto* layout = new QVBoxLayout(notice);
  layout->addWidget(new QLabel(ToUnicode(comment), notice));
  notice->show();
  notice->activateWindow();
  // The notice is also the timer's context object: if the user closes it within the second and it
  // is destroyed, the timer does not fire.
  QTimer::singleShot(1000, notice, &QDialog::close);
}

}  // namespace platform
