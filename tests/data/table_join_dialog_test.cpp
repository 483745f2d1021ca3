// The join dialog offscreen: the offered choices, the live result, the title that follows the
// header until typed, and OK refused for a join that cannot be made.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <memory>

#include "core/idt_file.h"
#include "data/gui/table_join_dialog.h"
#include "platform/file_io.h"
#include "join_fixtures.h"
#include "ui_table_join_dialog.h"

TEST(TableJoinDialog, ShowsTheJoinOfTheOfficialTableAndFollowsTheChoices) {
  auto ws = datatest::SampleMap();
  data::Table table = datatest::JoinFixture("prefecture_population.csv");

  data::TTableJoinDialog dialog(*ws);
  Ui::TTableJoinDialog& f = dialog.form();
  dialog.Fill(table, data::GuessJoinOptions(table, *ws), false);
  EXPECT_EQ(f.KeyColumn->value(), 2);
  EXPECT_EQ(f.ValueColumn->value(), 3);
  EXPECT_EQ(f.HeaderRows->value(), 2);
  EXPECT_TRUE(f.ByName->isChecked());
  EXPECT_TRUE(f.ByCode->isEnabled());  // the prefecture map takes codes
  EXPECT_EQ(f.TitleEdit->text(), QString::fromUtf8("人口（人）"));
  EXPECT_EQ(f.Summary->text(), QString::fromUtf8("値の入る区域 47 / 47、欠測の記号 0、照合できない行 0、区域が決まらない行 "
                                                 "0、値を入れられない行 0、表にない区域 0、合計の行 1、表のあとの注 2"));
  // The choices the join made are shown.
  EXPECT_EQ(f.Choices->text(), QString::fromUtf8("照合の列: 2 列目「都道府県」の区域名で (区域にいちばん多く当たる列を選びました): 名前が一致 47\n"
                                                 "見出しの行: 2 行 (最初の区域の行か数の行の前まで)\n"
                                                 "タイトル: 3 列目 2 行目の見出しから「人口（人）」"));
  EXPECT_EQ(f.Preview->rowCount(), 20);
  EXPECT_EQ(f.Preview->item(3, 1)->text(), QString::fromUtf8("北　海　道"));
  // The rows that do not land come first, then the matched ones.
  ASSERT_EQ(f.Results->rowCount(), 50);
  EXPECT_EQ(f.Results->item(0, 1)->text(), QString::fromUtf8("全国"));
  EXPECT_EQ(f.Results->item(0, 4)->text(), QString::fromUtf8("合計の行です (区域には入れません)"));
  EXPECT_EQ(f.Results->item(2, 0)->text(), QStringLiteral("52"));
  EXPECT_EQ(f.Results->item(3, 2)->text(), QString::fromUtf8("北海道"));
  EXPECT_EQ(f.Results->item(3, 4)->text(), QString::fromUtf8("名前が一致"));
  EXPECT_TRUE(f.OKBtn->isEnabled());

  // Another value column brings its own header as title, and its markers.
  f.ValueColumn->setValue(4);
  EXPECT_EQ(f.TitleEdit->text(), QString::fromUtf8("参考（百人）"));
  EXPECT_TRUE(f.Summary->text().contains(QString::fromUtf8("欠測の記号 7")));
  // A typed title stays.
  f.TitleEdit->setText(QString::fromUtf8("人口"));
  emit f.TitleEdit->textEdited(f.TitleEdit->text());
  f.ValueColumn->setValue(3);
  EXPECT_EQ(f.TitleEdit->text(), QString::fromUtf8("人口"));
  // By code from column 1.
  f.ByCode->setChecked(true);
  f.KeyColumn->setValue(1);
  EXPECT_EQ(dialog.Result().matched, 47);
  EXPECT_EQ(f.Results->item(3, 4)->text(), QString::fromUtf8("都道府県コード"));
  EXPECT_EQ(f.Results->horizontalHeaderItem(1)->text(), QString::fromUtf8("表のコード"));
  data::JoinChoice choice = dialog.Choice();
  EXPECT_EQ(choice.options.keyKind, data::KeyKind::Code);
  EXPECT_EQ(choice.options.valueColumn, 3);
  // With 北海道's row taken as a header, the area is listed as left empty, after the misses.
  f.HeaderRows->setValue(4);
  EXPECT_TRUE(f.Summary->text().contains(QString::fromUtf8("表にない区域 1、")));
  EXPECT_TRUE(f.Choices->text().contains(QString::fromUtf8("見出しの行: 4 行 (指定)")));
  EXPECT_EQ(f.Results->item(2, 0)->text(), QStringLiteral("-"));
  EXPECT_EQ(f.Results->item(2, 2)->text(), QString::fromUtf8("北海道"));
  // The same column twice cannot be joined: OK is off and the reason is shown.
  f.ValueColumn->setValue(1);
  EXPECT_FALSE(f.OKBtn->isEnabled());
  EXPECT_EQ(f.Summary->text(), QString::fromUtf8("名前の列と値の列が同じです"));
  EXPECT_EQ(f.Results->rowCount(), 0);
}

TEST(TableJoinDialog, OffersTheSumForAFinerTableAndTheRateWithItsTitle) {
  auto ws = datatest::SampleMap();
  data::Table table = datatest::JoinFixture("municipal_population.csv");
  data::TTableJoinDialog dialog(*ws);
  Ui::TTableJoinDialog& f = dialog.form();
  dialog.Fill(table, data::GuessJoinOptions(table, *ws), true);
  EXPECT_EQ(f.KeyColumn->value(), 1);
  EXPECT_EQ(f.ValueColumn->value(), 4);  // the column headed コード holds no values
  EXPECT_EQ(f.PrefectureColumn->value(), 0);  // the prefecture map needs none
  // Several rows per prefecture: refused as the command line refuses, until summed.
  EXPECT_FALSE(f.OKBtn->isEnabled());
  EXPECT_TRUE(f.Summary->text().startsWith(QString::fromUtf8("表には区域ごとに行がいくつもあります")));
  f.SumRows->setChecked(true);
  EXPECT_TRUE(f.OKBtn->isEnabled());
  EXPECT_EQ(dialog.Result().values[1], "532590");
  EXPECT_TRUE(f.Choices->text().contains(QString::fromUtf8("合計: 3 区域で 2 行以上を合計")));
  EXPECT_EQ(dialog.Choice().options.aggregate, data::Aggregate::Sum);

  // A rate brings its own title, which a typed one replaces.
  table = datatest::JoinFixture("prefecture_area.csv");
  dialog.Fill(table, data::GuessJoinOptions(table, *ws), false);
  EXPECT_FALSE(f.PerColumn->isEnabled());
  f.RateCheck->setChecked(true);
  f.PerColumn->setValue(4);
  f.PerUnit->setCurrentIndex(3);
  EXPECT_EQ(f.TitleEdit->text(), QString::fromUtf8("人口（人）（10万 あたり）"));
  EXPECT_EQ(dialog.Result().values[13], "640258608.5");
  EXPECT_EQ(f.Results->item(15, 3)->text(), QString::fromUtf8("14047594 → 640258608.5"));  // after the 3 rows that do not land
  EXPECT_TRUE(f.Choices->text().contains(QString::fromUtf8("割合: 3 列目 ÷ 4 列目 × 10万")));
  data::JoinChoice choice = dialog.Choice();
  EXPECT_EQ(choice.options.perColumn, 4);
  EXPECT_EQ(choice.options.perUnit, 100000);
  // The divisor cannot be the value column: OK is off and the reason shown.
  f.PerColumn->setValue(3);
  EXPECT_FALSE(f.OKBtn->isEnabled());
  EXPECT_EQ(f.Summary->text(), QString::fromUtf8("割る数の列が名前の列か値の列と同じです"));
  // A key column that matches nothing: OK is off, as the command line writes nothing.
  f.RateCheck->setChecked(false);
  f.KeyColumn->setValue(4);
  f.ValueColumn->setValue(3);
  EXPECT_FALSE(f.OKBtn->isEnabled());
}
