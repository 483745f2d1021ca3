// The two statistics dialogs: what they show, what they give back, and on which button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/statistics.h"
#include "map/gui/circle_info_dialog.h"
#include "map/gui/data_info_dialog.h"
#include "map/gui/statistics_commands.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "platform/qt_text.h"
#include "ui_circle_info_dialog.h"
#include "ui_data_info_dialog.h"

using namespace map;

namespace {

// Clicks the button once the dialog's modal loop runs.
void ClickWhenShown(QPushButton* button) {
  // The zero timer fires only when an event loop runs, so this has to be called before Run, which
  // does not return until the dialog is closed. With the button as context, the click is dropped
  // if the button is destroyed first.
  QTimer::singleShot(0, button, [button] { button->click(); });
}

}  // namespace

TEST(TDataInfoDialog, ShowsTheResultsAndReadsTheFieldsBack) {
  core::Workspace ws;
  for (int i = 0; i < 9; ++i) {
    // The leading blanks are part of the text and have to reach the label untrimmed.
    ws.StatisticsTexts[i] = "  " + std::to_string(i);
    ws.PercentileTexts[i] = std::to_string(10 * i);
  }
  ws.LimitDraft = {" 3", " 7", "", "", "", "", "", ""};
  ws.ClassMethod = 1;
  // A marker in the accepted limits: Load and Store work on LimitDraft alone and must leave it.
  ws.ClassLimits[0] = "kept";

  TDataInfoDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QString("データ情報＆区分指定"));
  EXPECT_EQ(dialog.form().OKBtn->text(), QString("描画"));

  // The labels read exactly as the statistics command prints them.
  const QLabel* names[] = {dialog.form().StatName0, dialog.form().StatName1, dialog.form().StatName2,
                           dialog.form().StatName3, dialog.form().StatName4, dialog.form().StatName5,
                           dialog.form().StatName6, dialog.form().StatName7, dialog.form().StatName8};
  const char* labels[] = {"有効データ数", "合計", "最大値", "最小値", "中央値", "平均値", "分散", "標準偏差", "無効データ数"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(names[i]->text(), QString::fromUtf8(labels[i])) << i;
  EXPECT_EQ(dialog.form().TileName0->text(), QString("10％Tile:"));
  EXPECT_EQ(dialog.form().SepLabel->text(), QString("区分値："));
  EXPECT_EQ(dialog.form().MethodLabel->text(), QString("区分方法："));

  dialog.Load(ws);
  EXPECT_EQ(dialog.form().Stat0->text(), QString("  0"));
  EXPECT_EQ(dialog.form().Stat7->text(), QString("  7"));
  EXPECT_EQ(dialog.form().Tile8->text(), QString("80"));
  // The Sep fields count from 1 and the draft from 0, so Sep2 shows LimitDraft[1]. The Stat and
  // Tile labels count from 0 like their arrays.
  EXPECT_EQ(dialog.form().Sep2->text(), QString(" 7"));
  EXPECT_TRUE(dialog.form().Method1->isChecked());

  // A second Load on the same dialog has to replace the earlier choice, because one dialog object
  // serves repeated openings.
  ws.ClassMethod = 2;
  dialog.Load(ws);
  EXPECT_TRUE(dialog.form().Method2->isChecked());
  dialog.form().Sep3->setText(QString::fromUtf8("  15 "));
  dialog.form().Method1->setChecked(true);
  dialog.Store(ws);
  // Store hands the typed text back with its blanks; bringing it into the drawn form happens
  // later, when the command accepts the limits.
  EXPECT_EQ(ws.LimitDraft[2], "  15 ");
  EXPECT_EQ(ws.ClassMethod, 1);
  EXPECT_EQ(ws.ClassLimits[0], "kept");  // copying the limits is the command's business
}

TEST(TDataInfoDialog, RunReportsWhichButtonClosedIt) {
  core::Workspace ws;
  ws.ClassMethod = 2;
  TDataInfoDialog dialog;
  ClickWhenShown(dialog.form().OKBtn);
  // Run loads the workspace into the fields, shows the dialog and stores the fields again. Method
  // 2 surviving an untouched OK shows both directions at work.
  EXPECT_TRUE(dialog.Run(ws, QPoint(0, 0)));
  EXPECT_EQ(ws.ClassMethod, 2);

  // Cancel still stores the fields and the method the user left.
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.form().Method1->setChecked(true);
    dialog.form().Sep1->setText("5");
    dialog.form().CancelBtn->click();
  });
  // False tells the caller not to draw; it does not mean the workspace is unchanged. A caller has
  // to keep the accepted limits apart from the draft for that reason.
  EXPECT_FALSE(dialog.Run(ws, QPoint(0, 0)));
  EXPECT_EQ(ws.ClassMethod, 1);
  EXPECT_EQ(ws.LimitDraft[0], "5");
}

// The limit is counted in Shift-JIS bytes, not characters. Thirty digits are cut to 22, and twelve
// full-width digits of 2 bytes each are cut to eleven, which is 22 bytes without half a character
// at the end.
TEST(TDataInfoDialog, LimitFieldsHoldTwentyTwoBytes) {
  core::Workspace ws;
  TDataInfoDialog dialog;
  dialog.Load(ws);
  dialog.form().Sep1->setText(QString(30, '1'));
  dialog.form().Sep2->setText(QString::fromUtf8("１２３４５６７８９０１２"));  // 24 bytes
  dialog.Store(ws);
  EXPECT_EQ(ws.LimitDraft[0], std::string(22, '1'));
  EXPECT_EQ(ws.LimitDraft[1].size(), 22u);
}

TEST(TDataInfoDialog, ProposalChoiceRecomputesTheLimitsAndCountsFollowTheFields) {
  core::Workspace ws;
  // Eight numbers and a "-" that counts in no class. The class counts below therefore add up to 8,
  // not to AreaCount.
  const char* texts[] = {"1", "2", "3", "10", "11", "12", "30", "31", "-"};
  ws.AreaCount = 9;
  for (int i = 0; i < 9; ++i) ws.ValueText[i + 1] = texts[i];
  ws.ClassCount = 3;
  // The dialog shows what ComputeStatistics left in the workspace, so this has to run before Load.
  ASSERT_EQ(core::ComputeStatistics(ws), core::StatisticsReady);
  TDataInfoDialog dialog;
  dialog.Load(ws);
  EXPECT_TRUE(dialog.form().Propose0->isChecked());
  EXPECT_EQ(dialog.form().Propose2->text(), QString("自然分類"));
  EXPECT_FALSE(dialog.form().ColourBox->isChecked());
  EXPECT_EQ(dialog.form().Sep1->text(), QString("  3"));
  // A value on a limit belongs to the class above at first: with the limit 3 only 1 and 2 are in
  // class 1. Class 3 holds 12, 30 and 31.
  EXPECT_EQ(dialog.form().Count1->text(), QString("区分1：2 区域"));
  EXPECT_EQ(dialog.form().Count3->text(), QString("区分3：3 区域"));
  EXPECT_EQ(dialog.form().Count4->text(), QString());

  // Choosing a proposal rewrites the limit fields at once, without Store. Natural breaks cut at
  // the wide gaps, 3 to 10 and 12 to 30, so class 3 keeps 30 and 31.
  dialog.form().Propose2->setChecked(true);
  EXPECT_FALSE(dialog.form().Method2->isChecked());  // the two groups of buttons stay apart
  EXPECT_EQ(dialog.form().Sep1->text(), QString(" 10"));
  EXPECT_EQ(dialog.form().Sep2->text(), QString(" 30"));
  EXPECT_EQ(dialog.form().Count3->text(), QString("区分3：2 区域"));
  // Equal intervals over 1 to 31 are 10 wide, which gives 11 and 21; with the box for round limits
  // ticked they become 10 and 20.
  dialog.form().NiceBox->setChecked(true);
  dialog.form().Propose1->setChecked(true);
  EXPECT_EQ(dialog.form().Sep1->text(), QString(" 10"));
  EXPECT_EQ(dialog.form().Sep2->text(), QString(" 20"));

  // An edited limit recounts; the boundary rule moves a value on a limit down a class.
  dialog.form().Sep2->setText("12");
  // Limits 10 and 12 leave 10 and 11 in class 2 and 1, 2, 3 in class 1. Method2 then moves the 10
  // down, which makes four in class 1.
  EXPECT_EQ(dialog.form().Count2->text(), QString("区分2：2 区域"));
  EXPECT_EQ(dialog.form().Count1->text(), QString("区分1：3 区域"));
  dialog.form().Method2->setChecked(true);
  EXPECT_EQ(dialog.form().Count1->text(), QString("区分1：4 区域"));

  dialog.form().ColourBox->setChecked(true);
  // Cleared so that the flags checked below can only come from this Store.
  ws.ChangedSettings = 0;
  dialog.Store(ws);
  EXPECT_EQ(ws.Proposal, core::ProposeEqualInterval);
  EXPECT_TRUE(ws.NiceLimits);
  EXPECT_EQ(ws.LimitDraft[1], "12");
  // Ticking the box with no colours chosen yet picks the default ramp; an empty FillColours stands
  // for patterns.
  EXPECT_EQ(ws.FillColours, kDefaultRamp);
  EXPECT_TRUE(ws.ChangedSettings & core::SetDivision);
  EXPECT_TRUE(ws.ChangedSettings & core::SetPattern);
  // Colours chosen before are kept; unticking goes back to the patterns.
  ws.FillColours = "Greens";
  dialog.Load(ws);
  EXPECT_TRUE(dialog.form().ColourBox->isChecked());
  dialog.Store(ws);
  EXPECT_EQ(ws.FillColours, "Greens");
  dialog.form().ColourBox->setChecked(false);
  dialog.Store(ws);
  EXPECT_EQ(ws.FillColours, "");

  // Natural breaks on two distinct values: two classes, and the dialog says why.
  core::Workspace few;
  few.AreaCount = 4;
  // Odd areas get 5 and even ones 9. Two distinct values allow one limit only, so Sep2 stays empty
  // although four classes were asked for.
  for (int i = 1; i <= 4; ++i) few.ValueText[i] = i % 2 ? "5" : "9";
  few.ClassCount = 4;
  few.Proposal = core::ProposeNatural;
  ASSERT_EQ(core::ComputeStatistics(few), core::StatisticsReady);
  dialog.Load(few);
  EXPECT_EQ(dialog.form().Sep2->text(), QString());
  EXPECT_FALSE(dialog.form().ProposalNote->text().isEmpty());
  few.ChangedSettings = 0;
  // The dialog last held the choices of ws, with equal intervals selected. Load has to have
  // replaced them all, or Store would find a difference here and raise a flag.
  dialog.Store(few);
  EXPECT_EQ(few.ChangedSettings, 0);  // the choice is as it was
}

TEST(TDataInfoDialog, SaysWhichClassesHoldNoArea) {
  core::Workspace ws;
  // Three of five values are the smallest one, so low limits fall on 1. As a value on a limit goes
  // up, nothing is left for classes 1 and 2.
  const char* texts[] = {"1", "1", "1", "2", "3"};
  ws.AreaCount = 5;
  for (int i = 0; i < 5; ++i) ws.ValueText[i + 1] = texts[i];
  ws.ClassCount = 5;
  ASSERT_EQ(core::ComputeStatistics(ws), core::StatisticsReady);
  TDataInfoDialog dialog;
  dialog.Load(ws);
  const QString note = dialog.form().ProposalNote->text();
  EXPECT_TRUE(note.startsWith("区域のない区分があります: 区分1, 区分2")) << note.toStdString();
  // Limits that give every class an area clear the note as they are typed.
  const char* limits[] = {"2", "3", "4", "5"};
  QLineEdit* seps[] = {dialog.form().Sep1, dialog.form().Sep2, dialog.form().Sep3, dialog.form().Sep4};
  for (int k = 0; k < 4; ++k) seps[k]->setText(limits[k]);
  // With limits 2, 3, 4 and 5, class 1 holds the three 1s, class 2 the 2 and class 3 the 3. No
  // value reaches 4, so the last two classes are named.
  EXPECT_EQ(dialog.form().ProposalNote->text(), QString("区域のない区分があります: 区分4, 区分5。"));
  dialog.form().Sep3->clear();
  dialog.form().Sep4->clear();
  // Emptying the last two fields leaves limits 2 and 3, that is three classes, each with an area.
  // Classes past the last limit are not reported as empty.
  EXPECT_EQ(dialog.form().ProposalNote->text(), QString()) << dialog.form().ProposalNote->text().toStdString();
}

TEST(TCircleInfoDialog, ShowsTextsAndColoursAndReturnsTheChoices) {
  TCircleInfoDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QString("円面積グラフ"));
  core::CircleDialogTexts texts{" 962", "  13", "10", "480", "0"};
  // Colours count from 0 and the buttons from 1: colour 7 checks PB8 and colour 1 checks MB2. On
  // the way back PB7 gives 6 and MB9 gives 8.
  dialog.Load(texts, 7, 1);
  EXPECT_EQ(dialog.form().MaxLabel->text(), QString(" 962"));
  EXPECT_EQ(dialog.form().MinLabel->text(), QString("  13"));
  EXPECT_EQ(dialog.form().Dat->text(), QString("480"));
  EXPECT_TRUE(dialog.form().PB8->isChecked());
  EXPECT_EQ(dialog.form().PB8->text(), QString("青"));
  EXPECT_TRUE(dialog.form().MB2->isChecked());
  EXPECT_EQ(dialog.form().MB2->text(), QString("黄"));

  core::CircleDialogResult result;
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.form().Rad->setText("25");
    dialog.form().PB7->setChecked(true);
    dialog.form().MB9->setChecked(true);
    dialog.form().OKBtn->click();
  });
  ASSERT_TRUE(dialog.Run(texts, 7, 1, QPoint(0, 0), &result));
  EXPECT_EQ(result.radius, "25");
  // Only the radius and the colours were touched, so the reference and the base come back as Load
  // put them in.
  EXPECT_EQ(result.reference, "480");
  EXPECT_EQ(result.base, "0");
  EXPECT_EQ(result.plusColour, 6);
  EXPECT_EQ(result.minusColour, 8);

  ClickWhenShown(dialog.form().CancelBtn);
  EXPECT_FALSE(dialog.Run(texts, 7, 1, QPoint(0, 0), &result));
}

// Character sizes depend on the fonts installed, so only lower bounds are checked: right of the
// grid's left edge at 100, and below 50 + 55 = 105.
TEST(StatisticsDialogPosition, OffsetByGridFontCharacters) {
  core::FontRecord font;
  font.FaceName = platform::ToSjis("ＭＳ 明朝");
  font.Height = -12;
  QPoint p = StatisticsDialogPosition(QRect(100, 50, 600, 400), font);
  EXPECT_GT(p.x(), 100);
  EXPECT_GT(p.y(), 50 + 5 * 11);
}

namespace {

// A reset is only counted and the workspace is left alone, so the map kind and limits checked
// below are the commands' own work.
struct CountingView : MapView {
  int resets = 0, invalidations = 0;
  void ResetForNewMap() override { ++resets; }
  void InvalidateMap() override { ++invalidations; }
};

}  // namespace

TEST(StatisticsCommands, MenuCommandsRunTheirDialogs) {
  QWidget mainWindow;
  mainWindow.setGeometry(100, 100, 800, 600);
  core::Workspace ws;
  ws.ProgramDir = FIXTURE_DIR "/";
  ws.DataMapFile = "kanto.idt";
  ws.AreaCount = 2;
  ws.ValueText[1] = "13";
  ws.ValueText[2] = "962";
  ws.ClassCount = 2;
  platform::ScriptedHost host;
  CountingView view;
  int stored = 0;
  StatisticsCommands commands(mainWindow, ws, host, view, [&] { ++stored; });

  // The user changes the proposed limit and draws.
  TDataInfoDialog& info = commands.DataInfoDialog();
  // The accessor returns the very dialog that PaintMapClick opens later, so a timer tied to it
  // beforehand fires inside that command's modal loop.
  QTimer::singleShot(0, &info, [&info] {
    EXPECT_EQ(info.form().Sep1->text(), QString(" 962"));
    info.form().Sep1->setText("500");
    info.form().OKBtn->click();
  });
  ASSERT_TRUE(commands.PaintMapClick());
  EXPECT_EQ(ws.ClassLimits[0], " 500");
  EXPECT_EQ(ws.MapKind, core::MapChoropleth);
  EXPECT_EQ(stored, 1);
  EXPECT_GT(info.pos().x(), mainWindow.frameGeometry().x());

  TCircleInfoDialog& circle = commands.CircleInfoDialog();
  QTimer::singleShot(0, &circle, [&circle] {
    // The base offered is 0, so a reference of 0 equals it and is refused after OK. The choropleth
    // drawn before stays the current map.
    circle.form().Dat->setText("0");
    circle.form().OKBtn->click();
  });
  EXPECT_FALSE(commands.CircleMapClick());
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), "設定データに誤りがあります。");
  EXPECT_EQ(ws.MapKind, core::MapChoropleth);

  // OK without typing stores 480: the refused 0 was not kept, because each opening loads the
  // proposed texts anew.
  QTimer::singleShot(0, &circle, [&circle] { circle.form().OKBtn->click(); });
  ASSERT_TRUE(commands.CircleMapClick());
  EXPECT_EQ(ws.CircleRefText, "480");
  EXPECT_EQ(ws.MapKind, core::MapCircle);
}

TEST(StatisticsCommands, LimitsOutOfOrderWarnBeforeDrawing) {
  auto ws = std::make_unique<core::Workspace>();
  ws->ProgramDir = FIXTURE_DIR "/";
  ws->DataMapFile = "kanto.idt";
  ws->AreaCount = 2;
  ws->ValueText[1] = "13";
  ws->ValueText[2] = "962";
  // Three classes need two limits, the fewest that can be out of order.
  ws->ClassCount = 3;
  platform::ScriptedHost host;
  struct View : MapView {
    void ResetForNewMap() override {}
    void InvalidateMap() override {}
  } view;
  QWidget frame;
  // The store callback may be null; both drawings below succeed without one.
  StatisticsCommands commands(frame, *ws, host, view, nullptr);
  TDataInfoDialog& dialog = commands.DataInfoDialog();
  // Each time the dialog opens the user types limits and presses 描画.
  std::vector<std::pair<QString, QString>> typed = {{"500", "100"}, {"500", "100"}, {"100", "500"}};
  int shown = 0;
  // Posts the answer to one opening of the dialog. The lambdas refer to typed, shown and answer
  // themselves, so these have to outlive the command.
  std::function<void()> answer = [&] {
    QTimer::singleShot(0, &dialog, [&] {
      const auto& [first, second] = typed[shown++];
      dialog.form().Sep1->setText(first);
      dialog.form().Sep2->setText(second);
      // Posted ahead of the click, so that a timer is already waiting when the dialog opens again
      // after the warning.
      if (shown < static_cast<int>(typed.size())) answer();
      dialog.form().OKBtn->click();
    });
  };
  answer();
  // One No for each of the first two openings, with 500 before 100. The third, 100 before 500, is
  // in order and asks nothing, which makes three openings but two boxes.
  host.answers = {platform::Answer::No, platform::Answer::No};  // back to the dialog, which shows what was typed
  ASSERT_TRUE(commands.PaintMapClick());
  EXPECT_EQ(shown, 3);
  ASSERT_EQ(host.boxes.size(), 2u);  // the second time nothing was changed, the warning comes again
  EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), "区分の境界値が小さい順に並んでいません。このまま描きますか？");
  EXPECT_EQ(ws->ClassLimits[0], " 100");

  // The user may draw them as they are.
  typed = {{"900", "10"}};
  shown = 0;
  host.boxes.clear();
  answer();
  host.answers = {platform::Answer::Yes};
  ASSERT_TRUE(commands.PaintMapClick());
  EXPECT_EQ(host.boxes.size(), 1u);
  // Yes keeps the limits in the order typed; they are neither sorted nor dropped.
  EXPECT_EQ(ws->ClassLimits[0], " 900");
  EXPECT_EQ(ws->ClassLimits[1], " 10");
}
