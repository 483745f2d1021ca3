/*
 * Builds the import window out of the option table that convert::ImportFields() gives, then runs
 * an import with what was entered. BuildFields makes a widget for each ordinary option and a table
 * column for each inset option, and remembers them in fields_ and insetColumns_. GoBtnClick has
 * CollectValues read them back as a list of values, turns that list into options with
 * ApplyImportFields and hands these to runner_, whose two text streams become the summary. Both
 * members keep pointers to the table's entries, so the table must outlive the dialog.
 */
#include "convert/gui/import_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <sstream>

#include "core/confirm_overwrite.h"
#include "core/printable_text.h"
#include "core/text_utils.h"
#include "platform/text_codec.h"
#include "ui_import_dialog.h"

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The importer's lines as the window shows them: without the program's name in front.
QString WindowLines(const std::string& text) {
  // The prefix is removed only at the start of a line. The final line break is lost, and empty
  // text gives an empty string, which GoBtnClick uses to tell that there were no problems.
  std::istringstream in(text);
  QStringList lines;
  for (std::string line; std::getline(in, line);) {
    const std::string prefix = "zuconv: ";
    if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
    lines << Q(line);
  }
  return lines.join('\n');
}

// What an empty field means, as the option's help gives it ("既定: name"), else the form of
// its value ("W,H").
std::string DefaultHint(const std::string& help, const std::string& valueName) {
  // Help ending in "(既定: name)" gives "既定: name": the cut runs up to the closing bracket, or to
  // the end of the text without one.
  const std::size_t start = help.find("既定: ");
  if (start == std::string::npos) return valueName;
  const std::size_t end = help.find(')', start);
  return help.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

TImportDialog::TImportDialog(platform::Host& host, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TImportDialog>()), host_(host) {
  ui_->setupUi(this);
  chooser_ = [this](bool save, const QString& title, const QString& filter) {
    // The overwrite question comes once, when the import runs.
    return save ? QFileDialog::getSaveFileName(this, title, ui_->OutputEdit->text(), filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                : QFileDialog::getOpenFileName(this, title, QString(), filter);
  };
  // Needs the form layout that setupUi created, since the option rows are added to it.
  BuildFields();
  connect(ui_->InputBtn, &QPushButton::clicked, this, &TImportDialog::InputBtnClick);
  connect(ui_->OutputBtn, &QPushButton::clicked, this, &TImportDialog::OutputBtnClick);
  connect(ui_->GoBtn, &QPushButton::clicked, this, &TImportDialog::GoBtnClick);
  connect(ui_->CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->AddInsetBtn, &QPushButton::clicked, this,
          [this] { ui_->InsetTable->insertRow(ui_->InsetTable->rowCount()); });
  connect(ui_->RemoveInsetBtn, &QPushButton::clicked, this, [this] {
    const int row = ui_->InsetTable->currentRow();
    // With no current row the last one goes. In an empty table that makes the index -1, which
    // removeRow ignores.
    ui_->InsetTable->removeRow(row >= 0 ? row : ui_->InsetTable->rowCount() - 1);
  });
}

TImportDialog::~TImportDialog() = default;

void TImportDialog::BuildFields() {
  for (const convert::ImportField& f : convert::ImportFields()) {
    // Inset options get no widget of their own; their order here becomes the column order of the
    // table.
    if (f.insetColumn) {
      insetColumns_.push_back(&f);
      continue;
    }
    const QString tip = Q("--" + f.name + (f.valueName.empty() ? "" : " " + f.valueName) + "\n" + f.help);
    QWidget* field;
    // An option without a value name is a switch, so a check box is enough.
    if (f.valueName.empty()) {
      field = new QCheckBox(Q(f.label), ui_->OptionsBox);
      ui_->OptionsForm->addRow(field);
    } else if (f.repeats) {
      auto* edit = new QPlainTextEdit(ui_->OptionsBox);
      edit->setPlaceholderText(Q(DefaultHint(f.help, f.valueName) + " (1 行に 1 つ)"));
      // Tab moves on to the next field instead of being typed into the value.
      edit->setTabChangesFocus(true);
      edit->setFixedHeight(3 * edit->fontMetrics().lineSpacing() + 10);
      ui_->OptionsForm->addRow(Q(f.label), edit);
      field = edit;
    } else {
      auto* edit = new QLineEdit(ui_->OptionsBox);
      edit->setPlaceholderText(Q(DefaultHint(f.help, f.valueName)));
      ui_->OptionsForm->addRow(Q(f.label), edit);
      field = edit;
    }
    field->setObjectName(Q(f.name));
    field->setToolTip(tip);
    // The widget type chosen above is what tells CollectValues how to read the value back.
    fields_.emplace_back(&f, field);
  }
  ui_->InsetBox->setVisible(!insetColumns_.empty());
  if (insetColumns_.empty()) return;
  ui_->InsetBox->setTitle(Q(insetColumns_.front()->label));
  QTableWidget* table = ui_->InsetTable;
  table->setColumnCount(static_cast<int>(insetColumns_.size()));
  for (int c = 0; c < table->columnCount(); ++c) {
    // Column c stands for insetColumns_[c]; CollectValues relies on the same match.
    const convert::ImportField& f = *insetColumns_[c];
    auto* header = new QTableWidgetItem(Q(f.valueName.empty() ? f.label : f.valueName));
    header->setToolTip(Q("--" + f.name + "\n" + f.help));
    table->setHorizontalHeaderItem(c, header);
  }
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Finds ordinary options only: an inset option, like an unknown name, gives nullptr.
QWidget* TImportDialog::Field(const std::string& name) const {
  for (const auto& [f, w] : fields_)
    if (f->name == name) return w;
  return nullptr;
}

void TImportDialog::InputBtnClick() {
  const QString path = chooser_(false, QStringLiteral("境界ファイルの指定"),
                                QStringLiteral("境界ファイル (*.shp *.geojson *.json *.gpkg);;すべてのファイル (*)"));
  if (path.isEmpty()) return;
  ui_->InputEdit->setText(path);
  // The map is proposed beside its source; a name the user typed stays.
  if (ui_->OutputEdit->text().isEmpty()) {
    // For example, maps/town.shp proposes maps/town.IDT.
    const core::PathParts parts = core::SplitPath(path.toStdString());
    ui_->OutputEdit->setText(Q(parts.folder + parts.name + ".IDT"));
  }
}

void TImportDialog::OutputBtnClick() {
  const QString path = chooser_(true, QStringLiteral("地図情報ファイルの指定"), QStringLiteral("IDTﾌｧｲﾙ (*.idt *.IDT)"));
  if (!path.isEmpty()) ui_->OutputEdit->setText(path);
}

void TImportDialog::ShowWarning(const std::string& utf8) {
  // Texts here are UTF-8 while the host's box takes Shift-JIS, so the conversion comes last, after
  // PrintableText.
  host_.ShowBox(platform::Utf8ToSjis(core::PrintableText(utf8)), platform::Utf8ToSjis("ZUCONV"),
                {platform::Buttons::Ok, platform::Icon::Exclamation});
}

// Appends one entry per value given and leaves out empty fields, so that their defaults apply. On
// false the user has already been told why, and the list may be partly filled.
bool TImportDialog::CollectValues(std::vector<convert::FieldValue>* values) {
  for (const auto& [f, w] : fields_) {
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      // A switch carries no text: its presence in the list turns it on, and an unchecked box adds
      // nothing.
      if (box->isChecked()) values->emplace_back(f->entry, std::string());
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
      for (const QString& line : lines->toPlainText().split('\n')) {
        // Each line that is not blank is a value of its own: "a", a blank line and " b " give the
        // two values "a" and "b".
        if (!line.trimmed().isEmpty()) values->emplace_back(f->entry, line.trimmed().toStdString());
      }
    } else if (const QString text = static_cast<QLineEdit*>(w)->text().trimmed(); !text.isEmpty()) {
      values->emplace_back(f->entry, text.toStdString());
    }
  }
  const QTableWidget* table = ui_->InsetTable;
  for (int r = 0; r < table->rowCount(); ++r) {
    std::vector<convert::FieldValue> row;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      // A cell nobody has filled has no item at all, so a null pointer counts as empty text.
      const QString text = item ? item->text().trimmed() : QString();
      if (!text.isEmpty()) row.emplace_back(insetColumns_[c]->entry, text.toStdString());
    }
    // Rows added but left blank are skipped, not reported.
    if (row.empty()) continue;
    // The other columns apply to the inset of their own row, which its first column names.
    if (row.front().first != insetColumns_.front()->entry) {
      // Empty cells were not collected, so a first entry from another column means the first cell
      // is empty. Rows are counted from 1 for the user: r = 2 is reported as 3.
      ShowWarning(insetColumns_.front()->label + ": " + std::to_string(r + 1) + " 行目に地域がありません");
      return false;
    }
    // Keeps column order within the row, so the value naming the inset comes before the values
    // that apply to it.
    values->insert(values->end(), row.begin(), row.end());
  }
  return true;
}

// All entries are checked before the overwrite question, and nothing runs until that is answered
// with yes.
void TImportDialog::GoBtnClick() {
  const std::string input = ui_->InputEdit->text().trimmed().toStdString();
  if (input.empty()) {
    ShowWarning("境界ファイルを指定してください");
    return;
  }
  std::string output = ui_->OutputEdit->text().trimmed().toStdString();
  if (output.empty()) {
    const core::PathParts parts = core::SplitPath(input);
    output = parts.folder + parts.name;
  }
  // A typed "town" becomes "town.IDT", while "town.dat" keeps its extension.
  if (core::SplitPath(output).extension.empty()) output += ".IDT";
  output = core::ExpandPath(output);
  // Shows the full name, the same one the overwrite question and the import use.
  ui_->OutputEdit->setText(Q(output));

  std::vector<convert::FieldValue> values;
  // CollectValues has shown its own warning, so none is added here.
  if (!CollectValues(&values)) return;
  convert::gis::ImportOptions options;
  if (const std::string error = convert::ApplyImportFields(values, &options); !error.empty()) {
    ShowWarning(error);
    return;
  }
  if (!core::ConfirmOverwrite(host_, output)) return;

  ui_->WorkingMes->setText(QStringLiteral("取り込み中"));
  // The import holds up the event loop, so the label is painted before it starts.
  ui_->WorkingMes->repaint();
  std::ostringstream out, err;
  int status;
  {
    platform::WaitCursor wait(host_);
    // Status 0 means success. The streams collect the text for the summary, and the block ends the
    // wait cursor's scope before the result is shown.
    status = runner_(core::ExpandPath(input), output, options, out, err);
  }
  ui_->WorkingMes->setText(status == 0 ? QStringLiteral("取り込みました") : QStringLiteral("取り込みに失敗しました"));
  QString summary = WindowLines(out.str());
  // Problems are listed whatever the status, because a successful import can give warnings too.
  if (const QString problems = WindowLines(err.str()); !problems.isEmpty())
    summary += (summary.isEmpty() ? "" : "\n") + problems;
  // Replaces the summary of the run before.
  ui_->SummaryText->setPlainText(summary);
}
