/*
 * Drives the data window, the clipboard adapter, the data dialogs and the copy and paste handlers
 * as live Qt widgets, then checks the workspace, the widgets and the chosen paths. Window tests
 * send events to the edit fields; moving to another row commits the field's text to the workspace.
 * A test that writes the workspace directly calls LoadEditFields before it relies on the fields.
 * Dialogs run by Ask block, so a timer must be queued beforehand to answer them. Widgets hold
 * Unicode and the workspace holds Shift-JIS, so expected values differ in form on the two sides.
 */
#include "data/gui/data_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <filesystem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "data/data_file.h"
#include "data/gui/data_clip_dialog.h"
#include "data/gui/data_file_dialog.h"
#include "data/gui/data_menu_handlers.h"
#include "data/gui/data_paste_dialog.h"
#include "data/gui/idt_select_dialog.h"
#include "data/gui/qt_text_clipboard.h"
#include "data/row_indicator.h"
#include "data_test_support.h"
#include "platform/qt_text.h"
#include "ui_data_clip_dialog.h"
#include "ui_data_file_dialog.h"
#include "ui_data_paste_dialog.h"
#include "ui_idt_select_dialog.h"

using namespace data;
using datatest::S;

namespace {

// sendEvent delivers straight to the target and returns after its handler has run, so a test can
// check the result on the next line without keyboard focus or an event loop. Return carries "\r"
// as its text; the other keys carry none.
void Key(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
  QApplication::sendEvent(target, &press);
}

// Typed key by key, as the user does: the field's byte limit applies to typing.
void Type(QWidget* target, const QString& text) {
  for (QChar c : text) {
    // Key code 0 leaves the event text as the sole input. The loop goes by UTF-16 unit, so a
    // character outside the basic plane would arrive as two presses.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

// The point is in the target's own coordinates, so for a scrolled grid the caller subtracts
// Position() from the row's top. A press without a release is enough for the handlers tested here.
void Click(QWidget* target, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// The data window in an MDI child as the frame shows it, on a map of 40 areas.
struct WindowFixture {
  WindowFixture() : fixture(40) {
    // The MDI area takes ownership of the child, and the child of the window inside it, so the raw
    // pointers kept here must not be deleted.
    sub = area.addSubWindow(window = new TDataWindow(fixture.ws, GridMetrics::FromFontHeight(12, 20)));
    window->SetRowLabel(&label);
    area.resize(400, 300);
    // The child must stay shorter than 31 rows: the scrolling checks expect a non-zero scroll
    // position once row 31 is current.
    sub->resize(300, 200);
    area.show();
    sub->show();
    area.activateWindow();
    // Delivers the pending show, activation and layout events first, so that the fields are loaded
    // into a window that already has its size.
    QApplication::processEvents();
    window->Grid().LoadEditFields();
  }
  // Declared before the area so that it is destroyed after it: the window is built on this
  // workspace.
  datatest::DataFixture fixture;
  QMdiArea area;
  QMdiSubWindow* sub = nullptr;
  TDataWindow* window = nullptr;
  QLabel label;
};

}  // namespace

TEST(DataWindow, TypingWithEnterAndArrowsStoresValues) {
  WindowFixture f;
  DataGrid& grid = f.window->Grid();
  // x = 10 lies over the name, not the value column, yet the click must put the focus in the row's
  // value field. The grid is not scrolled yet, so RowTop needs no correction.
  Click(f.window, QPoint(10, grid.RowTop(1) + 2));
  ASSERT_EQ(f.window->FocusedField(), FieldFocus::Value);
  EXPECT_EQ(f.label.text(), platform::ToUnicode(RowIndicatorText(1)));

  f.window->Edit1->setText(QStringLiteral(" 120 "));
  // Return commits row 1 with the blanks trimmed, " 120 " to "120", and moves to row 2. Down then
  // commits "250" there and moves to row 3.
  Key(f.window->Edit1, Qt::Key_Return);
  f.window->Edit1->setText(QStringLiteral("250"));
  Key(f.window->Edit1, Qt::Key_Down);
  EXPECT_EQ(f.fixture.ws.ValueText[1], "120");
  EXPECT_EQ(f.fixture.ws.ValueText[2], "250");
  EXPECT_EQ(grid.CurrentRow(), 3);
  // RowTop counts from the top of the whole list and Position is the scroll offset, so their
  // difference is the place inside the window.
  EXPECT_EQ(f.window->Edit1->geometry().top(), grid.RowTop(3) - grid.Position());
  EXPECT_EQ(f.window->Edit1->geometry().left(), grid.ValueColumn());

  Key(f.window->Edit1, Qt::Key_Up);
  EXPECT_EQ(f.window->Edit1->text(), QStringLiteral("250"));
  // From row 2 the first Up reaches row 1 and the second leaves the list for the title field.
  Key(f.window->Edit1, Qt::Key_Up);
  Key(f.window->Edit1, Qt::Key_Up);
  EXPECT_EQ(f.window->FocusedField(), FieldFocus::Title);
  f.window->Edit0->setText(QStringLiteral("人口"));
  // Return in the title stores it and goes to row 1, which is why the 30 Down presses below end on
  // row 31.
  Key(f.window->Edit0, Qt::Key_Return);
  EXPECT_EQ(f.fixture.ws.DataTitle, S("人口"));
  EXPECT_TRUE(f.fixture.ws.DataModified);

  // Far down the list the bar follows, and the fields move with it.
  for (int i = 0; i < 30; ++i) Key(f.window->Edit1, Qt::Key_Down);
  EXPECT_EQ(grid.CurrentRow(), 31);
  EXPECT_GT(grid.Position(), 0);
  EXPECT_EQ(f.window->VertScrollBar->value(), grid.Position());
  // Scrolling by the bar moves the edit field with its row but must not change which row is
  // current.
  f.window->VertScrollBar->setValue(grid.Position() - 36);
  EXPECT_EQ(f.window->Edit1->geometry().top(), grid.RowTop(31) - grid.Position());
  EXPECT_EQ(grid.CurrentRow(), 31);
}

TEST(DataWindow, ArrivingByAKeySelectsTheValueAClickOrF2EditsIt) {
  WindowFixture f;
  f.fixture.ws.ValueText[2] = "12379841";
  f.fixture.ws.ValueText[3] = "500";
  f.window->Grid().LoadEditFields();
  QLineEdit* edit = f.window->Edit1;
  Click(f.window, QPoint(10, f.window->Grid().RowTop(1) + 2));
  const struct {
    int key;
    int row;
  } arrivals[] = {{Qt::Key_Down, 2}, {Qt::Key_Return, 3}, {Qt::Key_Up, 2}};
  // The arrivals form a chain, each starting where the one before ended: row 1 down to 2, Return
  // to 3, up to 2. Reordering them breaks the expected rows.
  for (const auto& a : arrivals) {
    Key(edit, a.key);
    ASSERT_EQ(f.window->Grid().CurrentRow(), a.row);
    EXPECT_EQ(edit->selectedText(), edit->text()) << a.key;
  }
  Type(edit, QStringLiteral("2"));  // replaces "12379841"
  Key(edit, Qt::Key_Down);
  EXPECT_EQ(f.fixture.ws.ValueText[2], "2");

  // F2 keeps the value and puts the caret after it.
  Key(edit, Qt::Key_F2);
  EXPECT_FALSE(edit->hasSelectedText());
  Type(edit, QStringLiteral("1"));
  Key(edit, Qt::Key_Up);
  EXPECT_EQ(f.fixture.ws.ValueText[3], "5001");

  // A click places the caret where it lands.
  DataGrid& grid = f.window->Grid();
  // One pixel into the value column is left of the first digit, so the caret must land at 0. The y
  // value is corrected for scrolling.
  Click(f.window, QPoint(grid.ValueColumn() + 1, grid.RowTop(3) - grid.Position() + 2));
  ASSERT_EQ(grid.CurrentRow(), 3);
  EXPECT_FALSE(edit->hasSelectedText());
  EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST(DataWindow, ValueFieldHoldsTenBytes) {
  WindowFixture f;
  // The limit counts Shift-JIS bytes, not characters. Six kanji need 12 bytes, so the sixth is
  // refused and five remain, exactly 10 bytes. Of the twelve digits typed below, the last two are
  // refused.
  Type(f.window->Edit1, QString::fromUtf8("北海道札幌市"));
  EXPECT_EQ(platform::ToSjis(f.window->Edit1->text()), S("北海道札幌"));
  f.window->Edit1->clear();
  Type(f.window->Edit1, QStringLiteral("123456789012"));
  EXPECT_EQ(f.window->Edit1->text(), QStringLiteral("1234567890"));
  // and shows all ten of them while they are typed
  EXPECT_GE(f.window->Edit1->width(), f.window->Edit1->fontMetrics().horizontalAdvance(f.window->Edit1->text()));
  EXPECT_GE(f.window->Edit1->width(), f.window->Grid().ValueFieldWidth());
}

// A half-width name of the full 18 bytes ends before the value column: the grid's face draws
// each half-width character exactly one character cell wide.
TEST(DataWindow, LongestHalfWidthNameEndsBeforeTheValueColumn) {
  WindowFixture f;
  f.fixture.ws.ItemLength = 18;
  f.fixture.ws.AreaName[2] = "HOKKAIDOWWWWMMMMMM";
  // An empty value keeps digits out of row 2, so ink found there comes from the name.
  f.fixture.ws.ValueText[2] = "";
  const DataGrid& grid = f.window->Grid();
  const QImage shot = f.window->grab().toImage();
  const QRgb background = shot.pixel(grid.ValueColumn() + 2, grid.RowTop(2) - 1);
  // Finds the rightmost inked column of row 2, left of the scroll bar. A pixel counts when its
  // grey differs from the background by more than 60, so faint smoothing at glyph edges is
  // ignored.
  int rightmost = -1;
  for (int y = grid.RowTop(2); y < grid.RowTop(2) + grid.Metrics().FontHeight; ++y)
    for (int x = 0; x < f.window->VertScrollBar->x(); ++x)
      if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) > 60) rightmost = std::max(rightmost, x);
  // Without this lower bound a blank picture would pass the next check, because rightmost would
  // still be -1.
  EXPECT_GT(rightmost, 5 + 16 * grid.Metrics().CharWidth);  // the name is there
  EXPECT_LT(rightmost, grid.ValueColumn());
  // Small grid text is drawn unhinted, so that its digits stay apart.
  EXPECT_EQ(f.window->font().hintingPreference(), QFont::PreferNoHinting);
}

TEST(DataWindow, StoredValueLongerThanTheFieldSurvivesMovingOn) {
  // A data file or a paste may hold 11 bytes; the limit is for typing only.
  WindowFixture f;
  f.fixture.ws.ValueText[1] = "12345678.90";
  DataGrid& grid = f.window->Grid();
  grid.LoadEditFields();
  // Cleared so that the last check sees just what the click and the move do: passing over an
  // unchanged value must not mark the data as modified.
  f.fixture.ws.DataModified = false;
  Click(f.window, QPoint(10, grid.RowTop(1) + 2));
  EXPECT_EQ(f.window->Edit1->text(), QStringLiteral("12345678.90"));
  Key(f.window->Edit1, Qt::Key_Down);
  EXPECT_EQ(f.fixture.ws.ValueText[1], "12345678.90");
  EXPECT_FALSE(f.fixture.ws.DataModified);
}

TEST(DataWindow, LineEndsPastedIntoTheFieldsNeverReachTheFile) {
  WindowFixture f;
  core::Workspace& ws = f.fixture.ws;
  QApplication::clipboard()->setText(QStringLiteral("Title,2020\r\n"));
  f.window->Edit0->paste();
  QApplication::clipboard()->setText(QStringLiteral("7\n8"));
  f.window->Edit1->paste();
  // Commits both fields without a key press. The title has lost its trailing line end, and the one
  // inside "7\n8" has become a space.
  f.window->Grid().StoreEditFields();
  EXPECT_EQ(ws.DataTitle, "Title,2020");
  EXPECT_EQ(ws.ValueText[1], "7 8");

  // Round trip through the writer and the parser into a second workspace. A line end left in a
  // value would shift the rows after it, so all 40 are compared.
  std::string path = f.fixture.dir.Path() + "pasted.dat";
  ASSERT_TRUE(WriteDataFile(ws, path));
  datatest::DataFixture g(40);
  ASSERT_TRUE(ParseDataFileAt(g.ws, path).ok());
  EXPECT_EQ(g.ws.DataTitle, ws.DataTitle);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(g.ws.ValueText[i], ws.ValueText[i]) << i;
}

TEST(DataWindow, CaptionFollowsTheDataFile) {
  WindowFixture f;
  // The context is built on the window's own grid, so the calls below reach this window's caption.
  // The caption takes the last part of the path and loses it again when the data is cleared.
  data::DataContext ctx{f.fixture.ws, f.fixture.host, f.window->Grid(), f.fixture.map, {}};
  SetDataFileName(ctx, "/tmp/café/人口.DAT");
  EXPECT_EQ(f.sub->windowTitle(), QStringLiteral("データ 人口.DAT"));
  ClearData(ctx);
  EXPECT_EQ(f.sub->windowTitle(), QStringLiteral("データ"));
}

TEST(DataClipboard, TextCrossesTheCodecAndUsesThisDesktopsLineEnds) {
  QtTextClipboard clipboard;
  clipboard.SetText(S("人口") + "\r\n10\r\n");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("人口\n10\n"));
  QApplication::clipboard()->setText(QStringLiteral("見出し\n1\n\n3\n"));
  ASSERT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.Text(), S("見出し") + "\n1\n\n3\n");
}

TEST(DataDialogs, ClipDialogStartsWithTheTitleOnly) {
  TDataClipDialog dialog;
  // Both boxes are set to the opposite of the expected start, so the checks inside the timer prove
  // that Ask resets them.
  dialog.form().AreaON->setChecked(true);
  dialog.form().TitleON->setChecked(false);
  // The zero timer fires inside the event loop that Ask runs. Queued after Ask, it would never
  // run, because Ask waits for the click.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.form().TitleON->isChecked());
    EXPECT_FALSE(dialog.form().AreaON->isChecked());
    dialog.form().AreaON->setChecked(true);
    dialog.form().OKBtn->click();
  });
  std::optional<CopyLayout> layout = dialog.Ask(QPoint(0, 0));
  ASSERT_TRUE(layout.has_value());
  EXPECT_TRUE(layout->withTitle);
  EXPECT_TRUE(layout->withNames);
}

TEST(DataDialogs, PasteDialogResults) {
  TDataPasteDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("貼り付け"));
  QTimer::singleShot(0, &dialog, [&] { dialog.form().FocusArea->click(); });
  EXPECT_EQ(dialog.Ask(), PasteStart::FocusArea);
  QTimer::singleShot(0, &dialog, [&] { dialog.form().TopArea->click(); });
  EXPECT_EQ(dialog.Ask(), PasteStart::TopArea);
  QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
  EXPECT_EQ(dialog.Ask(), PasteStart::Cancel);
}

TEST(DataDialogs, FileDialogListsByMaskAndShowsTheTitle) {
  datatest::ScratchDir dir;
  dir.Write("a.dat", S("map.idt\r\n人口の表\r\n1\r\n"));
  dir.Write("B.DAT", "map.idt\r\n\r\n");
  dir.Write("notes.txt", "x");
  std::filesystem::create_directory(dir.Path() + "sub");
  core::Workspace ws;
  ws.ProgramDir = dir.Path();
  ws.DataDir = dir.Path();  // with its trailing separator
  TDataFileDialog dialog;
  dialog.Prepare(TDataFileDialog::ForData(ws, DataFileUse::Read, QPoint(100, 50), 6, 20));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("データ読み込み"));
  EXPECT_EQ(dialog.pos(), QPoint(100 + 16 * 6, 50 + 4 * 20));
  EXPECT_EQ(dialog.form().DatName->text(), QStringLiteral(".DAT"));
  QListWidget* files = dialog.form().FileListBox;
  ASSERT_EQ(files->count(), 2);
  // The order ignores case: by plain byte order "B.DAT" would come before "a.dat".
  EXPECT_EQ(files->item(0)->text(), QStringLiteral("a.dat"));
  EXPECT_EQ(dialog.form().FilterComboBox->itemText(0), QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.DAT)"));
  EXPECT_FALSE(dialog.form().DirectoryListBox->findItems(QStringLiteral("sub"), Qt::MatchEndsWith).isEmpty());

  dialog.SelectFile(QStringLiteral("a.dat"));
  EXPECT_EQ(dialog.form().DatName->text(), QStringLiteral("a.dat"));
  EXPECT_EQ(dialog.form().DatComment->text(), QStringLiteral("人口の表"));
  EXPECT_EQ(dialog.ChosenPath(), dir.Path() + "a.dat");

  dialog.form().FilterComboBox->setCurrentIndex(1);
  // Qt emits activated when a user picks an entry, not on setCurrentIndex, so the test emits it by
  // hand. The second filter then also lists notes.txt, giving three files.
  emit dialog.form().FilterComboBox->activated(1);
  EXPECT_EQ(files->count(), 3);

  dialog.SetFolder(QString::fromStdString(dir.Path() + "sub"));
  EXPECT_EQ(files->count(), 0);
  // Changing the folder keeps the name in the field, so the path joins the new folder with the old
  // name even though no such file exists there.
  EXPECT_EQ(dialog.ChosenPath(), dir.Path() + "sub/a.dat");
}

TEST(DataDialogs, SavingAddsTheDataExtensionToANameWithoutOne) {
  datatest::ScratchDir dir;
  core::Workspace ws;
  ws.ProgramDir = dir.Path();
  ws.DataDir = dir.Path();
  TDataFileDialog saving;
  saving.Prepare(TDataFileDialog::ForData(ws, DataFileUse::Save, QPoint(0, 0), 6, 20));
  const struct {
    QString typed;
    std::string saved;
  } cases[] = {
      {QStringLiteral("qa1"), "qa1.DAT"},
      {QStringLiteral("qa1.DAT"), "qa1.DAT"},
      {QStringLiteral("qa1.txt"), "qa1.txt"},
      {QStringLiteral("表"), "表.DAT"},
      {QStringLiteral("café"), "café.DAT"},
  };
  // When saving, .DAT is added if the name has no extension. An existing one is kept, so "qa1.txt"
  // stays and "qa1.DAT" is not doubled. Reading, checked below, adds nothing.
  for (const auto& c : cases) {
    saving.form().DatName->setText(c.typed);
    EXPECT_EQ(saving.ChosenPath(), dir.Path() + c.saved) << c.typed.toStdString();
  }

  TDataFileDialog reading;
  reading.Prepare(TDataFileDialog::ForData(ws, DataFileUse::Read, QPoint(0, 0), 6, 20));
  reading.form().DatName->setText(QStringLiteral("qa1"));
  EXPECT_EQ(reading.ChosenPath(), dir.Path() + "qa1");
}

TEST(DataDialogs, IdtSelectDialogShowsTheMapComment) {
  datatest::ScratchDir dir;
  dir.Write("kanto.idt", datatest::IdtBytes(S("関東地方"), {"a"}));
  dir.Write("ZENKOKU.IDT", datatest::IdtBytes(S("全国"), {"a"}));
  dir.Write("x.dat", "");
  TIdtSelectDialog dialog;
  // The preset map is not in this folder, yet its name must still be shown. The list holds both
  // .idt files whatever their case and leaves out x.dat.
  dialog.Prepare(QStringLiteral("新規データ･･地図選択"), dir.Path(), "全国２.IDT", QPoint(0, 0));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新規データ･･地図選択"));
  EXPECT_EQ(dialog.form().IdtName->text(), QStringLiteral("全国２.IDT"));
  EXPECT_TRUE(dialog.form().IdtName->isReadOnly());
  ASSERT_EQ(dialog.form().FileList->count(), 2);
  dialog.SelectFile(QStringLiteral("kanto.idt"));
  EXPECT_EQ(dialog.form().IdtName->text(), QStringLiteral("kanto.idt"));
  EXPECT_EQ(dialog.form().IdtComment->text(), QStringLiteral("関東地方"));
}

TEST(DataDialogs, IdtSelectDialogKeepsThePresetMapWhenShown) {
  datatest::ScratchDir dir;
  dir.Write("a.idt", datatest::IdtBytes(S("最初"), {"a"}));
  dir.Write("全国２.IDT", datatest::IdtBytes(S("全国"), {"a"}));  // named as on this file system
  TIdtSelectDialog dialog;
  dialog.Prepare(QStringLiteral("新規データ･･地図選択"), dir.Path(), "全国２.IDT", QPoint(0, 0));
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  // A Qt item view that gains focus without a current item makes its first one current, here
  // a.idt. The preset must therefore already be current in the list, or showing the dialog could
  // replace it.
  EXPECT_TRUE(dialog.form().FileList->hasFocus());
  EXPECT_EQ(dialog.form().IdtName->text(), QStringLiteral("全国２.IDT"));
  ASSERT_NE(dialog.form().FileList->currentItem(), nullptr);
  EXPECT_EQ(dialog.form().FileList->currentItem()->text(), QStringLiteral("全国２.IDT"));
  dialog.hide();
}

TEST(DataMenuHandlers, CopyToAnEditorAndPasteASpreadsheetColumnBack) {
  WindowFixture f;
  f.fixture.ws.DataTitle = "T";
  for (int i = 1; i <= 40; ++i) f.fixture.ws.ValueText[i] = std::to_string(i * 10);
  f.window->Grid().LoadEditFields();
  QWidget frame;
  DataMenuHandlers handlers(f.fixture.ws, f.fixture.host, *f.window, &frame, GridMetrics::FromFontHeight(12, 20),
                            f.fixture.map, {});
  // The handlers create their dialogs as children of the frame, which is how the test reaches the
  // one that CopyDataClick will open.
  auto* clip = frame.findChild<TDataClipDialog*>();
  ASSERT_NE(clip, nullptr);
  QTimer::singleShot(0, clip, [clip] { clip->form().OKBtn->click(); });
  handlers.CopyDataClick();
  QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QStringLiteral("T\n10\n20\n"))) << copied.left(20).toStdString();
  EXPECT_FALSE(copied.contains('\r'));

  QApplication::clipboard()->setText(QStringLiteral("人口\n1\n\n3\n"));
  // No timer is queued here, so this paste must finish without asking anything. Four lines fill
  // the title and rows 1 to 3, the blank one emptying row 2; row 4 keeps its 40.
  handlers.PasteDataClick();
  EXPECT_EQ(f.fixture.ws.DataTitle, S("人口"));
  EXPECT_EQ(f.fixture.ws.ValueText[1], "1");
  EXPECT_EQ(f.fixture.ws.ValueText[2], "");
  EXPECT_EQ(f.fixture.ws.ValueText[3], "3");
  EXPECT_EQ(f.fixture.ws.ValueText[4], "40");
  EXPECT_EQ(f.window->Edit0->text(), QStringLiteral("人口"));
}

TEST(DataDialogs, APathTypedInTheNameFieldIsTheFileSaved) {
  datatest::ScratchDir here, there;
  std::filesystem::create_directory(there.Path() + "sub");
  core::Workspace ws;
  ws.ProgramDir = here.Path();
  ws.DataDir = here.Path();
  TDataFileDialog saving;
  saving.Prepare(TDataFileDialog::ForData(ws, DataFileUse::Save, QPoint(0, 0), 6, 20));
  const struct {
    QString typed;
    std::string chosen;
  } cases[] = {
      {QString::fromStdString(there.Path() + "a"), there.Path() + "a.DAT"},
      {QString::fromStdString(there.Path() + "b.txt"), there.Path() + "b.txt"},
      {QStringLiteral("~/c.DAT"), QDir::homePath().toStdString() + "/c.DAT"},
      {QStringLiteral("sub2/d"), here.Path() + "sub2/d.DAT"},
  };
  // An absolute path replaces the data folder, "~" becomes the home folder, and a relative path is
  // joined to the data folder, whether or not sub2 exists. The extension rule applies in all these
  // forms.
  for (const auto& c : cases) {
    saving.form().DatName->setText(c.typed);
    EXPECT_EQ(saving.ChosenPath(), c.chosen) << c.typed.toStdString();
  }

  // OK: a folder is shown, a missing folder says why, a good path is taken.
  platform::ScriptedHost host;
  saving.SetHost(&host);
  const struct {
    std::string typed;
    bool accepted;
    const char* message;  // the start of the refusal; empty: none
  } answers[] = {
      {there.Path() + "sub", false, ""},
      {there.Path() + "none/x.DAT", false, "フォルダ："},
      {there.Path(), false, ""},
      {there.Path() + "sub/e", true, ""},
  };
  // The cases share one dialog, so their order matters: the first switches the folder to sub and
  // the third switches it back, which the final Folder check relies on.
  for (const auto& a : answers) {
    host.boxes.clear();
    // A refused accept leaves the result untouched, so it is reset to keep an earlier acceptance
    // from counting for this case.
    saving.setResult(QDialog::Rejected);
    saving.form().DatName->setText(QString::fromStdString(a.typed));
    saving.accept();
    EXPECT_EQ(saving.result() == QDialog::Accepted, a.accepted) << a.typed;
    if (*a.message) {
      ASSERT_EQ(host.boxes.size(), 1u) << a.typed;
      // rfind with position 0 tests for a prefix. The box text is Shift-JIS and the expected
      // literal UTF-8, hence the conversion.
      EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text).rfind(a.message, 0), 0u) << a.typed;
    } else {
      EXPECT_TRUE(host.boxes.empty()) << a.typed;
    }
  }
  EXPECT_EQ(saving.Folder().toStdString() + "/", there.Path());  // the folder typed last is shown
  EXPECT_EQ(saving.ChosenPath(), there.Path() + "sub/e.DAT");
}
