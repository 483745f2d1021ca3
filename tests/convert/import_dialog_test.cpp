/*
 * Drives the import dialog through its widgets with the real import behind it, while a scripted
 * host records message boxes and supplies the answers. The fixture copies a small GeoJSON layer
 * into a temporary folder and opens the dialog from the converter's form. The tests then fill in
 * fields, press Go, and compare the labels, the recorded boxes and the IDT file beside the input.
 */
#include "convert/gui/import_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "convert/gis/import_command.h"
#include "convert/gui/conv_form.h"
#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "ui_conv_form.h"
#include "ui_import_dialog.h"

namespace fs = std::filesystem;

namespace {

class ImportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once out of each other's folders; the removal
    // that follows clears what an earlier process with the same id left behind.
    dir_ = fs::temp_directory_path() / ("import_dialog_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    input_ = (dir_ / "codes.geojson").string();
    fs::copy_file(FIXTURE_DIR "/convert/codes.geojson", input_);
    form_ = std::make_unique<TConvForm>(host_);
    form_->show();
    // Opened from the converter's window, as the user opens it.
    QTest::mouseClick(form_->ui()->ImportBtn, Qt::LeftButton);
    dialog_ = form_->ImportDialog();
    dialog_->SetImportRunner(convert::gis::RunImport);
    // Answers every request for a file with the input path, whatever its arguments, so a click on
    // InputBtn needs no user.
    dialog_->SetFileChooser([this](bool, const QString&, const QString&) { return QString::fromStdString(input_); });
  }
  void TearDown() override {
    form_.reset();
    fs::remove_all(dir_);
  }
  Ui::TImportDialog* ui() { return dialog_->ui(); }
  // Null when the field is some other kind of widget; the clearing loop in the refusal test relies
  // on this to skip check boxes and multi-line fields.
  QLineEdit* Edit(const char* name) { return qobject_cast<QLineEdit*>(dialog_->Field(name)); }
  void SetCell(int row, int column, const QString& text) {
    // The table takes ownership of the item. The row must already exist, so callers add it by
    // button or setRowCount first.
    ui()->InsetTable->setItem(row, column, new QTableWidgetItem(text));
  }
  // A missing file reads as empty, so an import that wrote nothing fails the content checks.
  std::string Output() { return platform::ReadFileBytes((dir_ / "codes.IDT").string()).value_or(""); }

  // Declared before form_, which is built on it, so that it outlives the form.
  platform::ScriptedHost host_;
  std::unique_ptr<TConvForm> form_;
  TImportDialog* dialog_ = nullptr;
  fs::path dir_;
  std::string input_;
};

}  // namespace

TEST_F(ImportDialogTest, OffersEveryOptionOfTheImportAndTheInsetsAsATable) {
  ASSERT_TRUE(dialog_->isVisible());
  for (const convert::ImportField& f : convert::ImportFields()) {
    // These options are columns of the inset table and have no widget of their own.
    if (f.insetColumn) continue;
    QWidget* field = dialog_->Field(f.name);
    ASSERT_NE(field, nullptr) << f.name;
    // An option without a value is a check box, a repeatable one a multi-line edit, any other a
    // line edit.
    const bool fits = f.valueName.empty() ? qobject_cast<QCheckBox*>(field) != nullptr
                      : f.repeats         ? qobject_cast<QPlainTextEdit*>(field) != nullptr
                                          : qobject_cast<QLineEdit*>(field) != nullptr;
    EXPECT_TRUE(fits) << f.name;
  }
  EXPECT_NE(Edit("name-field"), nullptr);
  EXPECT_NE(Edit("projection"), nullptr);
  EXPECT_EQ(dialog_->Field("inset"), nullptr);
  EXPECT_EQ(ui()->InsetTable->columnCount(), 3);
  EXPECT_EQ(ui()->InsetTable->horizontalHeaderItem(1)->text(), "X,Y,W,H");
}

TEST_F(ImportDialogTest, ImportsBesideTheInputAndShowsTheSummary) {
  QTest::mouseClick(ui()->InputBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->OutputEdit->text().toStdString(), (dir_ / "codes.IDT").string());
  QTest::keyClicks(Edit("code-field"), "code");
  QTest::keyClicks(Edit("resolution"), "800,600");
  Edit("title")->setText("試しの地図");
  // An option given more than once takes one value a line: areas that meet every condition.
  auto* where = qobject_cast<QPlainTextEdit*>(dialog_->Field("where"));
  // The blank line in the text below must not count as a condition.
  ASSERT_NE(where, nullptr);
  where->setPlainText("code=1,2,10\n\nname=一,十\n");
  QTest::mouseClick(ui()->AddInsetBtn, Qt::LeftButton);
  SetCell(0, 0, "1");
  // X,Y,W,H: the right edge is 700+80=780 and the bottom 500+80=580, inside the 800 by 600 map.
  SetCell(0, 1, "700,500,80,80");
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);

  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_EQ(ui()->WorkingMes->text(), "取り込みました");
  // Of the five features, the two without a code fail the first condition, 二 the second.
  EXPECT_TRUE(ui()->SummaryText->toPlainText().startsWith("地域: 2\n")) << ui()->SummaryText->toPlainText().toStdString();
  const std::string idt = platform::SjisToUtf8(Output());
  // rfind from position 0 can match only at the start, so the title must open the file.
  EXPECT_EQ(idt.rfind("試しの地図", 0), 0u) << idt.substr(0, 80);
  EXPECT_NE(idt.find("@RESOLUTION = 800,600"), std::string::npos) << idt.substr(0, 200);

  // A second run asks before it replaces the map; cancelled, the map stays as it was.
  const std::string before = Output();
  // With another resolution a rewritten map would differ, so equal bytes below show that nothing
  // was written.
  Edit("resolution")->setText("640,400");
  // Queued before the click, because the question is asked and answered while the click is
  // handled.
  host_.answers = {platform::Answer::Cancel};
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(host_.boxes[0].text), "codes.IDT...同名ファイルがあります。上書きしますか？");
  EXPECT_EQ(Output(), before);
}

TEST_F(ImportDialogTest, RefusesValuesTheImportCannotTakeAndNamesTheField) {
  ui()->InputEdit->setText(QString::fromStdString(input_));
  struct Case {
    const char* field;
    const char* value;
    int insetRow;  // -1: no inset; else the row's cells below
    const char* insetAreas;
    const char* insetBox;
    const char* shown;
  };
  // The last two cases each fill one cell of an inset row: areas without a box, then a box without
  // areas. Messages count rows from 1, so table row 0 is reported as 1 行目.
  const Case cases[] = {
      {"resolution", "abc", -1, "", "", "@RESOLUTION: 値が読めません: abc"},
      {"tolerance", "-1", -1, "", "", "単純化の許容差、地図単位: 0 以上です"},
      {"resolution", "", 0, "1", "", "はめ込み図に --inset-box がありません"},
      {"resolution", "", 0, "", "1,2,3,4", "はめ込み図: 1 行目に地域がありません"},
  };
  for (const Case& c : cases) {
    host_.boxes.clear();
    // Each case starts from blank line edits and no insets, so its single message can come only
    // from its own bad value.
    for (const convert::ImportField& f : convert::ImportFields())
      if (auto* edit = Edit(f.name.c_str())) edit->clear();
    ui()->InsetTable->setRowCount(0);
    Edit(c.field)->setText(c.value);
    if (c.insetRow >= 0) {
      ui()->InsetTable->setRowCount(1);
      SetCell(0, 0, c.insetAreas);
      SetCell(0, 1, c.insetBox);
    }
    QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
    ASSERT_EQ(host_.boxes.size(), 1u) << c.shown;
    EXPECT_EQ(platform::SjisToUtf8(host_.boxes[0].text), c.shown);
    EXPECT_FALSE(fs::exists(dir_ / "codes.IDT")) << c.shown;
  }

  // What the importer itself refuses is shown in the summary.
  host_.boxes.clear();
  // The last case's half-filled inset would be refused in a message box before the importer ran.
  ui()->InsetTable->setRowCount(0);
  Edit("resolution")->clear();
  // Well-formed as text; only reading the layer shows that it has no such field.
  Edit("name-field")->setText("no_such_field");
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->WorkingMes->text(), "取り込みに失敗しました");
  EXPECT_TRUE(ui()->SummaryText->toPlainText().startsWith("取り込みに失敗しました: ")) << ui()->SummaryText->toPlainText().toStdString();
  EXPECT_FALSE(fs::exists(dir_ / "codes.IDT"));
}
