/*
 * Shows how a table would join to the map's areas and lets the user correct the options before
 * accepting them. Fill loads the form from the offered options; after that a change of a join
 * control leads to Recompute, which reads the form through Choice, runs JoinToMap and rebuilds
 * title, choices, summary, preview and result list from result_. Ask runs this modally and returns
 * Choice once more on OK. filling_ mutes changes the code makes itself, while headerTouched_ and
 * titleTyped_ mark values the user has taken over.
 */
#include "data/gui/table_join_dialog.h"

#include <QHeaderView>

#include "core/limits.h"
#include "data/gui/byte_limit.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_table_join_dialog.h"

namespace data {
namespace {

using platform::ToUnicode;

// A table may be wide; columns past this are neither shown nor offered.
constexpr int kMaxColumns = 1000;
// The rate's units offered: 1, 100, 1000, 10万.
constexpr double kPerUnits[4] = {1, 100, 1000, 100000};

// Problem cells get a pale red background. The item has no owner until the caller hands it to a
// table with setItem.
QTableWidgetItem* Item(const QString& text, bool problem = false) {
  auto* item = new QTableWidgetItem(text);
  if (problem) item->setBackground(QColor(255, 224, 224));
  return item;
}

}  // namespace

TTableJoinDialog::TTableJoinDialog(const core::Workspace& ws, QWidget* parent)
    : QDialog(parent), ws_(ws), ui_(std::make_unique<Ui::TTableJoinDialog>()) {
  ui_->setupUi(this);
  LimitBytes(ui_->TitleEdit, core::DataTitleBytes);
  ui_->Results->setColumnCount(5);
  ui_->Results->setHorizontalHeaderLabels({QString::fromUtf8("行"), QString::fromUtf8("表の名前"),
                                           QString::fromUtf8("区域"), QString::fromUtf8("値"),
                                           QString::fromUtf8("照合")});
  ui_->Results->horizontalHeader()->setStretchLastSection(true);
  ui_->Results->verticalHeader()->hide();
  for (QTableWidget* table : {ui_->Preview, ui_->Results})
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // The number travels as item data, so Choice reads it without parsing the entry's text: the
  // fourth entry gives 100000.
  for (int i = 0; i < 4; ++i) ui_->PerUnit->setItemData(i, QVariant::fromValue(kPerUnits[i]));
  // Connected first: the recomputation must know the rows are the user's.
  connect(ui_->HeaderRows, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
    if (!filling_) headerTouched_ = true;
  });
  for (QSpinBox* box : {ui_->KeyColumn, ui_->ValueColumn, ui_->HeaderRows, ui_->PrefectureColumn, ui_->PerColumn}) {
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Recompute(); });
  }
  for (QAbstractButton* box : {static_cast<QAbstractButton*>(ui_->ByName), static_cast<QAbstractButton*>(ui_->SumRows),
                               static_cast<QAbstractButton*>(ui_->RateCheck)})
    connect(box, &QAbstractButton::toggled, this, [this] { Recompute(); });
  connect(ui_->PerUnit, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Recompute(); });
  // textEdited fires for typing but not for setText, so the title Recompute writes does not count
  // as typed.
  connect(ui_->TitleEdit, &QLineEdit::textEdited, this, [this] { titleTyped_ = true; });
}

TTableJoinDialog::~TTableJoinDialog() = default;

// The maxima are set before the values, because a spin box clamps a value to its current range.
// filling_ holds Recompute off until the whole form is set, so the join runs once, at the end, and
// not on half-loaded options.
void TTableJoinDialog::Fill(const Table& table, const JoinOptions& offered, bool fromClipboard) {
  // Only the address is kept; the caller's table must stay alive while the form can still
  // recompute.
  table_ = &table;
  offered_ = offered;
  titleTyped_ = false;
  headerTouched_ = false;
  filling_ = true;
  setWindowTitle(QString::fromUtf8(fromClipboard ? "名前付き貼付け" : "表の読み込み(名前で照合)"));
  const int columns = static_cast<int>(std::min<std::size_t>(table.Columns(), kMaxColumns));
  for (QSpinBox* box : {ui_->KeyColumn, ui_->ValueColumn, ui_->PrefectureColumn, ui_->PerColumn})
    box->setMaximum(std::max(1, columns));
  ui_->HeaderRows->setMaximum(static_cast<int>(table.rows.size()));
  ui_->KeyColumn->setValue(offered.keyColumn);
  ui_->ValueColumn->setValue(offered.valueColumn);
  // Only a starting display: with headerTouched_ false, Choice reports -1 and a successful
  // Recompute replaces this with the number the join arrived at.
  ui_->HeaderRows->setValue(std::max(0, offered.headerRows));
  ui_->PrefectureColumn->setValue(offered.prefectureColumn);
  ui_->SumRows->setChecked(offered.aggregate == Aggregate::Sum);
  ui_->RateCheck->setChecked(offered.perColumn != 0);
  // The box cannot show "no rate", so RateCheck carries that: an offered 0 gives an unchecked box
  // and column 1, and Choice turns it back into 0.
  ui_->PerColumn->setValue(std::max(1, offered.perColumn));
  // On a map that takes no codes the code button is disabled and an offered code key falls back to
  // names.
  const bool codes = AreaMatcher(ws_.AreaName, ws_.AreaCount, ws_.AreaCode).TakesCodes();
  ui_->ByCode->setEnabled(codes);
  ui_->ByCode->setToolTip(codes ? QString()
                                : QString::fromUtf8("区域のコードを持つ地図か、47 都道府県がコード順に並ぶ地図でだけ使えます"));
  (offered.keyKind == KeyKind::Code && codes ? ui_->ByCode : ui_->ByName)->setChecked(true);
  ui_->TitleEdit->clear();
  filling_ = false;
  Recompute();
}

JoinChoice TTableJoinDialog::Choice() const {
  JoinChoice c;
  JoinOptions& o = c.options;
  o.keyKind = ui_->ByCode->isChecked() ? KeyKind::Code : KeyKind::Name;
  o.keyColumn = ui_->KeyColumn->value();
  o.valueColumn = ui_->ValueColumn->value();
  // Until the user sets them, the header rows follow the columns as the command line guesses them.
  o.headerRows = headerTouched_ ? ui_->HeaderRows->value() : -1;
  o.prefectureColumn = ui_->PrefectureColumn->value();
  o.aggregate = ui_->SumRows->isChecked() ? Aggregate::Sum : Aggregate::None;
  o.perColumn = ui_->RateCheck->isChecked() ? ui_->PerColumn->value() : 0;
  o.perUnit = ui_->PerUnit->currentData().value<double>();
  // The key counts as guessed only while it still equals the offer. With a guessed column 2,
  // choosing 3 clears the mark and going back to 2 restores it, since the form is compared afresh
  // at each call.
  o.keyGuessed = offered_.keyGuessed && o.keyColumn == offered_.keyColumn && o.keyKind == offered_.keyKind;
  o.prefectureGuessed = offered_.prefectureGuessed && o.prefectureColumn == offered_.prefectureColumn;
  c.title = platform::ToSjis(ui_->TitleEdit->text());
  return c;
}

// Repeats the whole join on each change instead of patching the old result, so the parts of the
// form cannot disagree. It does nothing during Fill or when no table is set.
void TTableJoinDialog::Recompute() {
  if (filling_ || !table_) return;
  const JoinOptions options = Choice().options;
  result_ = JoinToMap(*table_, ws_, options);
  if (result_.ok && !headerTouched_) {
    // Without the flag, setValue would mark the header rows as the user's and start a second
    // Recompute inside this one. After a failed join the box keeps its last number.
    filling_ = true;
    ui_->HeaderRows->setValue(result_.headerRows);
    filling_ = false;
  }
  ui_->PerColumn->setEnabled(ui_->RateCheck->isChecked());
  ui_->PerUnit->setEnabled(ui_->RateCheck->isChecked());
  // The title follows the value column's header (and the rate) until the user types one.
  if (!titleTyped_) ui_->TitleEdit->setText(ToUnicode(result_.title));
  // A join can succeed and still be refused, so OK depends on the refusal text and not on
  // result_.ok alone. In that case the refusal is shown first, with the summary below it.
  const std::string refusal = JoinRefusal(result_, options);
  ui_->OKBtn->setEnabled(refusal.empty());
  QStringList choices;
  if (result_.ok) {
    for (const std::string& line : JoinChoiceLines(result_, options, titleTyped_)) choices << QString::fromUtf8(line.c_str());
  }
  ui_->Choices->setText(choices.join('\n'));
  QString summary = result_.ok ? QString::fromUtf8(JoinSummaryText(result_, ws_.AreaCount).c_str()) : QString();
  if (!refusal.empty()) {
    ui_->Summary->setStyleSheet("color: #c00000");
    summary = QString::fromUtf8(refusal.c_str()) + (summary.isEmpty() ? QString() : "\n" + summary);
  } else {
    ui_->Summary->setStyleSheet(QString());
  }
  ui_->Summary->setText(summary);
  FillPreview();
  FillResults();
}

void TTableJoinDialog::FillPreview() {
  const Table& t = *table_;
  const int columns = static_cast<int>(std::min<std::size_t>(t.Columns(), kMaxColumns));
  const int rows = static_cast<int>(std::min<std::size_t>(t.rows.size(), PreviewRows));
  // Read from the form after Recompute has put the join's header rows there, so the shading
  // matches the rows actually skipped.
  const int key = ui_->KeyColumn->value(), value = ui_->ValueColumn->value(), header = ui_->HeaderRows->value();
  // clear() removes the header labels too, which is why they are set again each time.
  ui_->Preview->clear();
  ui_->Preview->setRowCount(rows);
  ui_->Preview->setColumnCount(columns);
  QStringList heads;
  for (int c = 1; c <= columns; ++c) {
    QString head = QString::number(c);
    if (c == key) head += QString::fromUtf8(ui_->ByCode->isChecked() ? " (コード)" : " (名前)");
    if (c == value) head += QString::fromUtf8(" (値)");
    heads << head;
  }
  ui_->Preview->setHorizontalHeaderLabels(heads);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      // Table cells count from 1 and widget items from 0, hence the shift by one when the item is
      // placed.
      QTableWidgetItem* item = Item(ToUnicode(t.Cell(r, c)));
      if (r <= header) item->setBackground(palette().color(QPalette::Button));
      ui_->Preview->setItem(r - 1, c - 1, item);
    }
  }
}

void TTableJoinDialog::FillResults() {
  QTableWidget* list = ui_->Results;
  // Dropping all rows first removes the old items; a failed join then leaves the list empty.
  list->setRowCount(0);
  list->horizontalHeaderItem(1)->setText(QString::fromUtf8(ui_->ByCode->isChecked() ? "表のコード" : "表の名前"));
  if (!result_.ok) return;
  // One line for each table row and one for each area without a row: 50 rows and 3 empty areas
  // make 53 lines, filled in order by the three loops below.
  list->setRowCount(static_cast<int>(result_.rows.size()) + result_.areasWithoutRow);
  int line = 0;
  auto add = [&](const JoinRow& row) {
    const bool landed = row.outcome == RowOutcome::Matched;
    list->setItem(line, 0, Item(QString::number(row.row), !landed));
    list->setItem(line, 1, Item(ToUnicode(row.label), !landed));
    list->setItem(line, 2, Item(row.area ? ToUnicode(ws_.AreaName[row.area]) : QString(), !landed));
    // A summed or divided area's value follows the row's own.
    QString value = landed ? ToUnicode(row.value) : ToUnicode(row.cell);
    // Two rows of 10 and 20 summed into one area read "10 → 30" and "20 → 30"; an unchanged value
    // is shown once.
    if (landed && result_.values[row.area] != row.value) value += QString::fromUtf8(" → ") + ToUnicode(result_.values[row.area]);
    list->setItem(line, 3, Item(value, !landed));
    list->setItem(line, 4, Item(QString::fromUtf8(RowOutcomeText(row, ws_.AreaName).c_str()), !landed));
    ++line;
  };
  // What needs the user's eye first: rows that do not land, then areas the table leaves empty.
  std::vector<bool> given(ws_.AreaCount + 1, false);
  // given is indexed by area number from 1, so slot 0 stays unused. It is complete only after this
  // loop, so the loop over the areas has to follow it.
  for (const JoinRow& row : result_.rows) {
    if (row.outcome == RowOutcome::Matched) given[row.area] = true;
    else add(row);
  }
  for (int i = 1; i <= ws_.AreaCount; ++i) {
    if (given[i]) continue;
    list->setItem(line, 0, Item(QStringLiteral("-")));
    list->setItem(line, 2, Item(ToUnicode(ws_.AreaName[i])));
    list->setItem(line, 4, Item(QString::fromUtf8("表に行がありません (値なし)")));
    ++line;
  }
  for (const JoinRow& row : result_.rows) {
    if (row.outcome == RowOutcome::Matched) add(row);
  }
  list->resizeColumnsToContents();
}

std::optional<JoinChoice> TTableJoinDialog::Ask(const Table& table, const JoinOptions& offered, bool fromClipboard,
                                                QPoint at) {
  Fill(table, offered, fromClipboard);
  platform::PlaceWindowFrameAt(*this, at);
  // result_.ok is tested as well, so accepting the dialog never returns options whose join failed.
  const bool ok = exec() == QDialog::Accepted && result_.ok;
  // The table belongs to the caller and may go after the run. Choice below reads only the form and
  // offered_, so it still works.
  table_ = nullptr;
  if (!ok) return std::nullopt;
  return Choice();
}

}  // namespace data
