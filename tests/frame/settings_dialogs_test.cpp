// The settings dialogs driven through the frame's commands: fields filled from the workspace,
// validation on OK, the settings item marked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <QListWidget>
#include <QPushButton>

#include "core/settings_file.h"
#include "frame/gui/environment_dialogs.h"
#include "frame_fixture.h"

using FieldCheck = std::function<bool(QDialog&)>;

namespace {

// The name must be that of a line edit in the dialog, as the result is used without a check for
// null.
QString Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name)->text(); }

}  // namespace

TEST(SettingsDialogs, ClassCountNineIsRefused) {
  FrameFixture f("dlg_classes");
  // An answer returns true for OK and false for Cancel. The answers are used up in order, one for
  // each dialog shown.
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(Field(d, "Num"), "5");
    FrameFixture::Type(d, "Num", "9");
    return true;
  });
  // After the message the dialog is there again with the count typed, to be corrected.
  f.dialogs.push_back([&f](QDialog& d) {
    // The message is already there when the second dialog is answered, so it came before the
    // dialog opened again.
    EXPECT_EQ(f.Boxes(), (std::vector<std::string>{"設定データに誤りがあります。"}));
    EXPECT_EQ(Field(d, "Num"), "9");
    FrameFixture::Type(d, "Num", "3");
    return true;
  });
  f.main->DefSepNumberClick();
  EXPECT_EQ(f.shown, (std::vector<QString>{"塗り分け区分数の設定", "塗り分け区分数の設定"}));
  EXPECT_EQ(f.ws.ClassCount, 3);
  // Nothing is left over, so the accepted 3 closed the command without a third dialog.
  EXPECT_TRUE(f.dialogs.empty());
  // Cancel after a refused count leaves the count as it was.
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "Num", "1"); return true; });
  f.dialogs.push_back([](QDialog&) { return false; });
  f.main->DefSepNumberClick();
  // The count is the 3 accepted above, neither the refused 1 nor the 5 at the start.
  EXPECT_EQ(f.ws.ClassCount, 3);
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetDivision);
}

TEST(SettingsDialogs, PatternFieldsAndPictures) {
  FrameFixture f("dlg_pattern");
  f.dialogs.push_back([](QDialog& d) {
    // The field shows one pattern number for each of the eight classes, joined by hyphens.
    EXPECT_EQ(Field(d, "Order8"), "0-1-2-3-4-5-6-7");
    EXPECT_EQ(d.findChildren<QLabel*>(QRegularExpression("^Pattern\\d+$")).size(), 35);
    // Pictures drawn with the map window's brushes: 6 is white, 14 black, 15 a tile.
    auto pixel = [&](int p) { return d.findChild<QLabel*>(QString("Pattern%1").arg(p))->pixmap().toImage().pixel(10, 10); };
    // One colour channel is enough to tell white from black: 255 against 0.
    EXPECT_EQ(qRed(pixel(6)), 255);
    EXPECT_EQ(qRed(pixel(14)), 0);
    QImage tile = d.findChild<QLabel*>("Pattern15")->pixmap().toImage();
    bool light = false, dark = false;
    // One row of eight pixels must hold both light and dark ones. A brush that had lost its tile
    // would give one colour and set just one of the two flags.
    for (int x = 0; x < 8; ++x) (qGray(tile.pixel(x, 3)) > 128 ? light : dark) = true;
    EXPECT_TRUE(light && dark);
    // Three numbers for five classes: the last one is repeated, so the classes from the third on
    // all get pattern 3.
    FrameFixture::Type(d, "Order5", "5-4-3");
    FrameFixture::Type(d, "Order3", "abc");
    return true;
  });
  f.main->DefPaintStyleClick();
  EXPECT_EQ(f.ws.PatternOrder[5][0], 5);
  EXPECT_EQ(f.ws.PatternOrder[5][2], 3);
  EXPECT_EQ(f.ws.PatternOrder[5][3], 3);
  // The text abc has no number in it, so the row for three classes keeps its pattern 12, while the
  // row for five is taken from the same dialog.
  EXPECT_EQ(f.ws.PatternOrder[3][2], 12);
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetPattern);
  // Cancel takes nothing.
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "Order5", "9-9-9"); return false; });
  f.main->DefPaintStyleClick();
  EXPECT_EQ(f.ws.PatternOrder[5][0], 5);
}

TEST(SettingsDialogs, ColourFillWithPreview) {
  FrameFixture f("dlg_colours");
  // Set before the dialog opens, since the preview draws as many boxes as there are classes.
  f.ws.ClassCount = 3;
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("PatternMode")->isChecked());
    d.findChild<QRadioButton*>("ColourMode")->setChecked(true);
    auto* ramps = d.findChild<QComboBox*>("RampBox");
    // The ramp is looked up by the name stored with the item, so the test does not depend on the
    // text or the order of the list.
    ramps->setCurrentIndex(ramps->findData(QString("YlOrRd")));
    // One box per class in the ramp's colours.
    const QImage preview = d.findChild<QLabel*>("Preview")->pixmap().toImage();
    // Each box is 24 pixels wide, so three make 72. The pixel at x = 10 lies in the first box and
    // the one at x = 58 in the third, which runs from 48 to 71.
    EXPECT_EQ(preview.width(), 3 * 24);
    // The mask drops the alpha byte that a pixel carries above its colour.
    EXPECT_EQ(preview.pixel(10, 10) & 0xFFFFFF, 0xffeda0u);
    EXPECT_EQ(preview.pixel(58, 10) & 0xFFFFFF, 0xf03b20u);
    return true;
  });
  f.main->DefPaintStyleClick();
  EXPECT_EQ(f.ws.FillColours, "YlOrRd");
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetPattern);

  // A list of the user's own; a list that cannot be read keeps OK disabled.
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("ColourMode")->isChecked());
    auto* ramps = d.findChild<QComboBox*>("RampBox");
    // The last entry of the list stands for the user's own colours and makes the text field below
    // count.
    ramps->setCurrentIndex(ramps->count() - 1);
    FrameFixture::Type(d, "UserColours", "#ff0000,blue");
    // The name blue is not accepted where #0000ff is, and one bad entry spoils the whole list.
    EXPECT_FALSE(d.findChild<QPushButton*>("OKBtn")->isEnabled());
    FrameFixture::Type(d, "UserColours", "#ff0000,#0000ff");
    // The button follows the text as it is typed. Two colours are enough, although the map has
    // three classes.
    EXPECT_TRUE(d.findChild<QPushButton*>("OKBtn")->isEnabled());
    return true;
  });
  f.main->DefPaintStyleClick();
  EXPECT_EQ(f.ws.FillColours, "#ff0000,#0000ff");

  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(Field(d, "UserColours"), "#ff0000,#0000ff");
    d.findChild<QRadioButton*>("PatternMode")->setChecked(true);
    return true;
  });
  f.main->DefPaintStyleClick();
  EXPECT_EQ(f.ws.FillColours, "");
}

TEST(SettingsDialogs, LegendHiddenWithBelowNextNotation) {
  FrameFixture f("dlg_index");
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioButton1")->isChecked());
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioButton4")->isChecked());
    // The dialog has two independent choices: buttons 1 to 3 for the order, with 3 hiding the
    // legend, and buttons 4 and 5 for the notation.
    d.findChild<QRadioButton*>("RadioButton3")->setChecked(true);
    d.findChild<QRadioButton*>("RadioButton5")->setChecked(true);
    FrameFixture::Type(d, "XPos", "12");
    return true;
  });
  f.main->DefIndexClick();
  // Both choices are kept in one number: a hidden legend with the second notation is stored as 7,
  // so the notation is not lost while the legend is hidden.
  EXPECT_EQ(f.ws.IndexMode, 7);
  EXPECT_EQ(f.ws.IndexOffsetX, 12);
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetIndexFont);
}

TEST(SettingsDialogs, LegendDialogShowsTheModeTheMapDraws) {
  const struct {
    int mode;
    const char *order, *notation;
  } cases[] = {{2, "RadioButton2", "RadioButton4"}, {0, "RadioButton3", "RadioButton4"},
               {-3, "RadioButton3", "RadioButton4"}, {-1, "RadioButton3", "RadioButton4"},
               {9, "RadioButton1", "RadioButton5"}};
  // The workspace may hold modes outside the usual ones, such as -3 or 9. The dialog must still
  // check one button in both groups, the ones that agree with what is drawn.
  for (const auto& c : cases) {
    FrameFixture f("dlg_index_mode");
    f.ws.IndexMode = static_cast<std::int16_t>(c.mode);
    f.dialogs.push_back([&c](QDialog& d) {
      EXPECT_TRUE(d.findChild<QRadioButton*>(c.order)->isChecked()) << c.mode;
      EXPECT_TRUE(d.findChild<QRadioButton*>(c.notation)->isChecked()) << c.mode;
      // Cancelled, as just the buttons shown at the opening are of interest.
      return false;
    });
    f.main->DefIndexClick();
  }
}

TEST(SettingsDialogs, TitleFontSizeRoundsFaceListedAndSelected) {
  FrameFixture f("dlg_title");
  f.dialogs.push_back([](QDialog& d) {
    QComboBox* type = d.findChild<QComboBox*>("FontType");
    EXPECT_FALSE(type->isEditable());
    EXPECT_EQ(type->currentText(), "ＭＳ 明朝");  // the configured face stands in the list
    QComboBox* size = d.findChild<QComboBox*>("FontSize");
    EXPECT_EQ(size->currentText(), "16");
    EXPECT_EQ(size->count(), 10);
    // 15.6 becomes 16. Cutting off the fraction would give 15.
    size->setEditText("15.6");
    FrameFixture::Type(d, "YPos", "x");  // not a number: the old value stays
    return true;
  });
  f.main->DefTitleClick();
  // The size is stored as a negative height, so 16 is kept as -16.
  EXPECT_EQ(f.ws.TitleFont.Height, -16);
  EXPECT_EQ(f.ws.TitleY, 2);
  EXPECT_EQ(platform::SjisToUtf8(f.ws.TitleFont.FaceName), "ＭＳ 明朝");
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetTitleFont);
  // 12.4 becomes 12. Together with 15.6 above this shows rounding to the nearest whole number, as
  // rounding up would give 13.
  f.dialogs.push_back([](QDialog& d) { d.findChild<QComboBox*>("FontSize")->setEditText("12.4"); return true; });
  f.main->DefTitleClick();
  EXPECT_EQ(f.ws.TitleFont.Height, -12);
}

TEST(SettingsDialogs, AreaNamesBorderAndMagnification) {
  FrameFixture f("dlg_options");
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("WriteSW1")->isChecked());
    d.findChild<QRadioButton*>("WriteSW3")->setChecked(true);
    d.findChild<QRadioButton*>("PrefSW2")->setChecked(true);
    QCheckBox* avoid = d.findChild<QCheckBox*>("AvoidOverlap");
    EXPECT_FALSE(avoid->isChecked());
    avoid->setChecked(true);
    return true;
  });
  f.main->DefAreaNameClick();
  // The two groups share one number: 3 comes from the third button for the names and 8 from the
  // second one for the border, 11 together.
  EXPECT_EQ(f.ws.AreaNameFlags, 3 | 8);
  // The choice about overlapping names has a field of its own and does not touch the flags.
  EXPECT_TRUE(f.ws.AvoidNameOverlap);
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetAreaFont);
  // The saved settings carry the choice beside the font.
  EXPECT_NE(core::FormatSettings(f.ws).find("NameOverlap   = avoid\r\n"), std::string::npos);

  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioButton1")->isChecked());
    d.findChild<QRadioButton*>("RadioButton4")->setChecked(true);
    return true;
  });
  f.main->LineWidthClick();
  // The styles count from 0 and the buttons from 1, so the fourth button stores 3.
  EXPECT_EQ(f.ws.LineStyle, 3);
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetLineWidth);

  // Cleared first, so that finding it set at the end proves this command did it.
  f.ws.ScrollResetPending = false;
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(Field(d, "XRes"), "1.00");
    EXPECT_EQ(d.findChild<QLabel*>("LastRes")->text(), "640×400");
    FrameFixture::Type(d, "XRes", "2");
    FrameFixture::Type(d, "YRes", "0.5");
    return true;
  });
  f.main->DefDrawSizeClick();
  // 2 and 0.5 have exact binary values, so they can be compared without a tolerance. The two
  // directions differ, so a mix-up of X and Y would show.
  EXPECT_EQ(static_cast<double>(f.ws.DrawScaleX), 2.0);
  EXPECT_EQ(static_cast<double>(f.ws.DrawScaleY), 0.5);
  EXPECT_TRUE(f.ws.ScrollResetPending);
}

TEST(SettingsDialogs, ExtensionAndAreaNameLength) {
  FrameFixture f("dlg_env");
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLabel*>("CurExt")->text(), ".DAT");
    // Four characters leave room for the dot and three letters.
    EXPECT_EQ(d.findChild<QLineEdit*>("NewExt")->maxLength(), 4);
    FrameFixture::Type(d, "NewExt", "wmf");
    return true;
  });
  f.main->DefDataExtClick();
  EXPECT_EQ(f.ws.DataExt, ".DAT");
  // The extension is put into capitals and given its dot before it is checked, so wmf typed in
  // small letters is refused as .WMF.
  EXPECT_EQ(f.Boxes().back(), "拡張子 .WMF はシステムが使っているので駄目です。");
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "NewExt", "csv"); return true; });
  f.main->DefDataExtClick();
  // The same two steps give the stored form: csv becomes .CSV.
  EXPECT_EQ(f.ws.DataExt, ".CSV");

  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(Field(d, "ILen"), "8");
    FrameFixture::Type(d, "ILen", "12");
    return true;
  });
  f.main->DefAreaLengthClick();
  EXPECT_EQ(f.Boxes().back(), "この設定は、次回の起動から有効になります。");
  // The new length waits in a field of its own, and the length in use stays at 8 until the program
  // starts again.
  EXPECT_EQ(f.ws.NextItemLength, 12);
  EXPECT_EQ(f.ws.ItemLength, 8);
}

TEST(SettingsDialogs, AboutBaseMapNamesIt) {
  FrameFixture f("dlg_about_base");
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLabel*>("BaseName")->text(), "kanto.IDT");
    return true;
  });
  f.main->AboutBaseMapClick();
  EXPECT_EQ(f.shown.back(), "基本地図について");
  // The dialog was closed with OK, yet it merely shows facts, so no settings item may be marked.
  EXPECT_EQ(f.ws.ChangedSettings, 0);
}

TEST(SettingsDialogs, DataFolderTakenWithSeparator) {
  FrameFixture f("dlg_dir");
  const std::string folder = f.dir + "data";
  // The folder does not exist yet. This is the answer to the question whether to create it.
  f.host.answers = {platform::Answer::Yes};
  f.dialogs.push_back([&](QDialog& d) {
    FrameFixture::Type(d, "DirectoryName", folder.c_str());
    return true;
  });
  f.main->DefDataDirClick();
  // The folder is stored with a separator at its end, though it was typed without one, so a file
  // name can be put straight behind it.
  EXPECT_EQ(f.ws.DataDir, folder + "/");
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetDataDir);
  ASSERT_EQ(f.Boxes().size(), 1u);  // asked to create it
  f.dialogs.push_back([&](QDialog& d) {
    // The field shows the folder without the separator, as the user typed it.
    EXPECT_EQ(Field(d, "DirectoryName").toStdString(), folder);
    return true;
  });
  f.main->DefDataDirClick();
  // The boxes add up over the whole test, so an unchanged count of 1 means the second run asked
  // nothing.
  EXPECT_EQ(f.Boxes().size(), 1u);  // exists now: no question
}

TEST(SettingsDialogs, FolderListMovesAndCopiesTheChoice) {
  std::string dir = FreshDir("dlg_folders");
  // Folder b is made before a, so the order in the list does not come from the order of creation.
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "b/inner' '" + dir + "a'").c_str()), 0);
  frame::TDirSelectDialog dialog(nullptr);
  dialog.ShowFolder(QString::fromStdString(dir));
  QStringList names;
  for (int i = 0; i < dialog.DirectoryListBox->count(); ++i) names << dialog.DirectoryListBox->item(i)->text();
  // The way up stands first and the folders follow by name. The folder inside b is not listed,
  // since one level is shown at a time.
  EXPECT_EQ(names, (QStringList{"..", "a", "b"}));
  // Activating an entry moves into it: the list is filled anew, the name field follows, and item 1
  // is now the folder inside b.
  emit dialog.DirectoryListBox->itemActivated(dialog.DirectoryListBox->item(2));
  EXPECT_EQ(dialog.DirectoryName->text().toStdString(), dir + "b");
  EXPECT_EQ(dialog.ListedFolder().toStdString(), dir + "b");
  EXPECT_EQ(dialog.DirectoryListBox->item(1)->text(), "inner");
  // A single click copies the path and does not move. From b, the parent is the test folder; its
  // path comes without the separator, which is added for the comparison.
  emit dialog.DirectoryListBox->itemClicked(dialog.DirectoryListBox->item(0));  // ".." copies the parent
  EXPECT_EQ(dialog.DirectoryName->text().toStdString() + "/", dir);
}
