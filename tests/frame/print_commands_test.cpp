// The print commands, the preview and the full-screen view driven through the frame, printing
// into PDF files that poppler reads back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QComboBox>
#include <QImage>
#include <QProcess>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <sstream>

#include "core/settings_file.h"
#include "frame/gui/print_dialogs.h"
#include "frame/print_command.h"
#include "platform/text_codec.h"
#include "platform/paths.h"
#include "tests/support/listening_socket.h"
#include "tests/support/pdf_reader.h"
#include "frame_fixture.h"

namespace {

using Answer = std::function<int(QDialog&)>;

// The frame with a blank map drawn, its printer writing a PDF into the test folder, and the
// dialogs answered in turn.
struct PrintFixture : FrameFixture {
  // One answer for each dialog the test expects, in the order in which they open.
  std::deque<Answer> answers;
  // The titles of the dialogs opened, those without an answer included, so the size tells how
  // often a dialog came up.
  std::vector<QString> titles;
  std::string pdf;

  // The blank map is drawn and the printer turned to a file before a test starts, so tests change
  // just what they are about.
  explicit PrintFixture(const std::string& name) : FrameFixture(name) {
    pdf = dir + "out.pdf";
    main->Item("WhiteBaseMap")->trigger();
    main->Printer().setOutputFormat(QPrinter::PdfFormat);
    main->Printer().setResolution(300);
    main->Printer().setOutputFileName(QString::fromStdString(pdf));
    // Takes the place of running the dialog: the answer works on its fields directly and its
    // return value is the dialog's result.
    main->RunDialog = [this](QDialog& d) {
      titles.push_back(d.windowTitle());
      // Without an answer left, the dialog is cancelled. A command that opens its dialog again
      // after a refusal therefore comes to an end.
      if (answers.empty()) return static_cast<int>(QDialog::Rejected);
      Answer a = answers.front();
      // The answer is taken off before it runs, because it may open another dialog and come back
      // into this function. That dialog then gets the next answer and not this one again.
      answers.pop_front();
      return a(d);
    };
  }
};

std::string Output(const std::string& command) { return test_support::CommandOutput(command); }

int Pages(const std::string& pdf) { return test_support::PdfPages(pdf); }

// Sets the text as if typed, so values outside the list can be entered too.
void SetScale(QDialog& d, const char* utf8) { d.findChild<QComboBox*>("PrintSize")->setEditText(QString::fromUtf8(utf8)); }

}  // namespace

TEST(PrintCommands, MapPrintsEachCopyOnAPageAndKeepsTheScaleTyped) {
  PrintFixture f("print_map");
  f.answers.push_back([](QDialog& d) {
    // A map whose scale was never set is fitted to the page, and the field says so in words.
    EXPECT_EQ(d.findChild<QComboBox*>("PrintSize")->currentText(), QString::fromUtf8("自動調整"));
    EXPECT_EQ(d.findChild<QLineEdit*>("leftmg")->text(), "20");
    SetScale(d, "2.0");
    FrameFixture::Type(d, "copies", "3");
    return static_cast<int>(QDialog::Accepted);
  });
  f.main->PrintMapClick();
  EXPECT_EQ(f.titles, (std::vector<QString>{QString::fromUtf8("画像の印刷")}));
  EXPECT_EQ(Pages(f.pdf), 3);
  EXPECT_EQ(static_cast<long double>(f.ws.PrintScale), 2.0L);
  // The scale went from fitted to 2.0, so the settings item is marked as changed.
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetPrintSize);
  EXPECT_EQ(f.ws.PrintCopies, 3);
  EXPECT_TRUE(f.Boxes().empty());

  // Back to the fitted scale: the dialog shows it as typed; the same value marks nothing new.
  f.ws.ChangedSettings = 0;
  // Nothing is typed this time: the dialog is accepted with the 2.0 it kept from the first print.
  f.answers.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("PrintSize")->currentText(), "2.0");
    return static_cast<int>(QDialog::Accepted);
  });
  f.main->PrintMapClick();
  // The mark was cleared before this print, so a mark here would mean that an equal value was
  // taken for a change.
  EXPECT_EQ(f.ws.ChangedSettings & core::SetPrintSize, 0);
}

// The ink of the PDF's first page read at 72 dpi: its bounding box.
QRect InkBox(const std::string& pdf, const std::string& png) {
  // With -singlefile the picture is named without a page number, so its name is known beforehand:
  // the given one plus .png.
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf),
                                           QString::fromStdString(png)}),
            0);
  // A picture that could not be loaded has no height, so the loops do nothing and the box stays
  // empty.
  const QImage page(QString::fromStdString(png + ".png"));
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  // At 72 dpi one pixel is one point, so the box is in points from the sheet's top left.
  return box;
}

// One 倍率 gives one size on paper: the window's PDF printer (1200 dpi unless told) prints at
// the resolution of --print, so a map printed at 2.0 from both covers the same part of A4.
TEST(PrintCommands, OneScalePrintsOneSizeFromTheWindowAndTheCommandLine) {
  PrintFixture f("print_size");
  // Set apart from the resolution of the command line on purpose. A fixed scale of 2.0 draws a map
  // pixel as 2 × 2 dots, so at 1200 dpi the map would come out half as wide as at 600.
  f.main->Printer().setResolution(1200);
  f.main->Printer().setPageSize(QPageSize(QPageSize::A4));
  f.answers.push_back([](QDialog& d) {
    SetScale(d, "2.0");
    return static_cast<int>(QDialog::Accepted);
  });
  f.main->PrintMapClick();
  frame::PrintRequest req;
  req.input = f.dir + "kanto.IDT";
  req.output = f.dir + "cli.pdf";
  req.scale = 2.0;
  // The command runs in this process and finds its files through the environment. The variable is
  // removed right after, so it does not reach the tests that follow.
  setenv("TIRUMA2_HOME", f.dir.c_str(), 1);
  std::ostringstream err;
  EXPECT_EQ(frame::RunPrintCommand(req, err), 0) << err.str();
  unsetenv("TIRUMA2_HOME");
  const QRect window = InkBox(f.pdf, f.dir + "window"), line = InkBox(req.output, f.dir + "cli");
  // Two blank pages would agree in all the checks below, so the ink has to be there first.
  ASSERT_FALSE(window.isEmpty());
  // One pixel of difference, about 0.35 mm, is left for the rounding of the two renderings.
  EXPECT_LE(std::abs(window.width() - line.width()), 1) << window.width() << " " << line.width();
  EXPECT_LE(std::abs(window.height() - line.height()), 1) << window.height() << " " << line.height();
  EXPECT_LE(std::abs(window.left() - line.left()), 1);
  EXPECT_LE(std::abs(window.top() - line.top()), 1);
}

TEST(PrintCommands, PreviewShowsThePageWithTheYellowFrameThenTheDialogAgain) {
  PrintFixture f("print_preview");
  QImage page;
  // The print dialog's first answer asks for the preview. The next dialog is then the preview
  // itself, and after it the print dialog opens again and is cancelled.
  f.answers.push_back([](QDialog&) { return frame::PreviewResult; });
  f.answers.push_back([&page](QDialog& d) {
    // The picture is cut to the dialog's size and kept as a copy, since the checks run after the
    // command has returned.
    page = static_cast<frame::TPreviewDialog&>(d).Image().copy(0, 0, d.width(), d.height());
    return static_cast<int>(QDialog::Accepted);
  });
  f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  f.main->PrintMapClick();
  ASSERT_EQ(f.titles.size(), 3u);
  EXPECT_EQ(f.titles[1], QString::fromUtf8("印刷イメージ"));
  EXPECT_EQ(f.titles[2], QString::fromUtf8("画像の印刷"));
  EXPECT_FALSE(platform::FileExists(f.pdf));
  // Neither the preview nor the cancelled dialog may change the scale.
  EXPECT_EQ(static_cast<long double>(f.ws.PrintScale), -1.0L);
  ASSERT_FALSE(page.isNull());
  // The paper is white with a black edge; the frame of the margins is yellow; the map is black.
  EXPECT_EQ(page.pixelColor(page.width() / 2, 0), QColor(Qt::black));
  const double perMm = page.width() / 210.0;  // an A4 sheet across the preview
  // The left margin is 20 mm. On a preview 420 pixels wide, a millimetre is 2 pixels and the frame
  // stands at x = 40.
  const int frameX = static_cast<int>(20 * perMm + 0.5);
  int yellow = 0, black = 0;
  for (int y = 0; y < page.height(); ++y) {
    // The neighbouring columns are counted too, as the frame may be rounded one pixel to either
    // side.
    for (int dx = -1; dx <= 1; ++dx) yellow += page.pixelColor(frameX + dx, y) == QColor(255, 255, 0);
    // Three pixels are left out inside both frame lines, so the black found here belongs to the
    // map and not to the sheet's edge.
    for (int x = frameX + 3; x < page.width() - frameX - 3; ++x) black += page.pixelColor(x, y) == QColor(Qt::black);
  }
  EXPECT_GT(yellow, page.height() / 2);
  EXPECT_GT(black, 100);
}

TEST(PrintCommands, PrinterButtonOpensTheSetUpDialogAndAPrinterIsChosenBeforePrinting) {
  PrintFixture f("print_setup");
  // Takes away the file the fixture had set, so the command has nowhere to print to yet.
  f.main->Printer().setOutputFileName(QString());
  // The button opens the set-up dialog over the print dialog, which stays.
  f.answers.push_back([&f](QDialog& d) {
    // The click runs the set-up dialog inside this answer, through the same function. When it
    // returns, that dialog has been answered and its title is the second one.
    d.findChild<QPushButton*>("PrtSet")->click();
    EXPECT_EQ(f.titles.size(), 2u);
    return static_cast<int>(QDialog::Accepted);
  });
  f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  // No PDF file and no printer when 印 刷 is pressed: the set-up dialog again, cancelled.
  f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  f.main->PrintMapClick();
  ASSERT_EQ(f.titles.size(), 3u);
  // The set-up dialog came twice, once from the button and once before printing.
  EXPECT_EQ(f.titles[1], f.titles[2]);
  EXPECT_NE(f.titles[1], f.titles[0]);
  EXPECT_TRUE(f.Boxes().empty());
  EXPECT_FALSE(platform::FileExists(f.pdf));
}

TEST(PrintCommands, FieldsThatCannotBeUsedAreRefusedAndTheDialogStaysOpen) {
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  // The right margin of 200 mm is valid alone. With the 20 mm typed on the left it makes 220 mm,
  // more than the 210 mm of an A4 sheet.
  const Case cases[] = {
      {"copies", "x", "部数は 1 以上の整数で指定してください。"},
      {"copies", "0", "部数は 1 以上の整数で指定してください。"},
      {"leftmg", "1.5", "余白は 0 以上の整数 (mm) で指定してください。"},
      {"rightmg", "200", "余白が大きすぎて、印刷できる範囲がありません。"},
      {"PrintSize", "abc", "倍率は「自動調整」か数で指定してください。"},
  };
  for (const Case& c : cases) {
    PrintFixture f(std::string("print_refuse_") + c.field);
    f.answers.push_back([&c](QDialog& d) {
      // The scale is a combo box and the other fields are line edits, so they are typed into in
      // different ways.
      if (std::string(c.field) == "PrintSize") SetScale(d, c.text);
      else FrameFixture::Type(d, c.field, c.text);
      if (std::string(c.field) == "rightmg") FrameFixture::Type(d, "leftmg", "20");
      return static_cast<int>(QDialog::Accepted);
    });
    f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    f.main->PrintMapClick();
    // The second title shows that the dialog came back after the message. Its answer cancels it.
    EXPECT_EQ(f.titles.size(), 2u) << c.field;
    EXPECT_EQ(f.Boxes(), std::vector<std::string>{c.message}) << c.field;
    EXPECT_FALSE(platform::FileExists(f.pdf)) << c.field;
    EXPECT_EQ(f.ws.PrintCopies, 1) << c.field;
  }
}

TEST(PrintCommands, AbortButtonStopsTheJobAndLeavesNoFile) {
  PrintFixture f("print_abort");
  // The abort form does not exist yet while the dialog is answered, so the click is left to a
  // timer of 0 ms. It runs when the print command next lets events through, and looks up the form
  // only then.
  f.answers.push_back([&f](QDialog& d) {
    FrameFixture::Type(d, "copies", "3");
    // Pressed as soon as the abort form shows, before the first copy.
    QTimer::singleShot(0, [&f] { f.main->AbortForm()->AbortBtn->click(); });
    return static_cast<int>(QDialog::Accepted);
  });
  f.main->PrintMapClick();
  ASSERT_NE(f.main->AbortForm(), nullptr);
  EXPECT_EQ(f.main->AbortForm()->windowTitle(), QString::fromUtf8("印刷中"));
  // The form is kept after the job and only hidden, which is why it can still be asked for its
  // title.
  EXPECT_FALSE(f.main->AbortForm()->isVisible());
  EXPECT_FALSE(platform::FileExists(f.pdf));
  // Stopping was the user's own wish, so no message follows.
  EXPECT_TRUE(f.Boxes().empty());
}

TEST(PrintCommands, JobErrorIsShownWithCaptionErrorAndLeavesNoFile) {
  PrintFixture f("print_error");
  const std::string missing = f.dir + "no-such-folder/out.pdf";
  f.main->Printer().setOutputFileName(QString::fromStdString(missing));
  f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  f.main->PrintMapClick();
  ASSERT_EQ(f.host.boxes.size(), 1u);
  // The message box receives its texts in Shift-JIS, so they are converted before they are
  // compared.
  EXPECT_EQ(platform::SjisToUtf8(f.host.boxes[0].caption), "エラー");
  EXPECT_NE(f.Boxes()[0].find("書き込めませんでした"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(missing));
  // The failed job must leave the printer with the name the user chose.
  EXPECT_EQ(f.main->Printer().outputFileName().toStdString(), missing);
}

TEST(PrintCommands, DataPrintsTheTableInColumnsWithSearchableNames) {
  PrintFixture f("print_data");
  f.answers.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>("column")->text(), "3");
    EXPECT_EQ(d.findChild<QLineEdit*>("Linterval")->text(), "1.2");
    EXPECT_EQ(d.findChild<QComboBox*>("FontType")->currentText(), QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_EQ(d.findChild<QComboBox*>("FontSize")->currentText(), "10");
    EXPECT_EQ(d.findChild<QComboBox*>("FontSize")->count(), 10);
    FrameFixture::Type(d, "column", "2");
    return static_cast<int>(QDialog::Accepted);
  });
  f.main->PrintDataClick();
  EXPECT_EQ(f.titles, (std::vector<QString>{QString::fromUtf8("データの印刷")}));
  EXPECT_EQ(f.ws.DataPrintColumns, 2);
  ASSERT_EQ(Pages(f.pdf), 1);
  const std::string text = Output("pdftotext '" + f.pdf + "' -");
  // The names are counted from 1, so there must be at least one area before its name is read.
  ASSERT_GT(f.ws.AreaCount, 0);
  EXPECT_NE(text.find(platform::SjisToUtf8(f.ws.AreaName[1])), std::string::npos) << text;

  // Columns below 1 are refused; the dialog stays open.
  f.answers.push_back([](QDialog& d) {
    FrameFixture::Type(d, "column", "0");
    return static_cast<int>(QDialog::Accepted);
  });
  f.answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  f.main->PrintDataClick();
  EXPECT_EQ(f.Boxes(), std::vector<std::string>{"列数は 1 以上の整数で指定してください。"});
  // The refused 0 is not stored: the count of the print before stays.
  EXPECT_EQ(f.ws.DataPrintColumns, 2);
}

TEST(PrintCommands, FullScreenEndsOnTheFirstKeyAndGivesTheWindowItsStateBack) {
  PrintFixture f("print_full");
  f.main->showNormal();
  // Lets the window take its normal state before the full-screen view notes it.
  QApplication::processEvents();
  // FullScreenClick returns only when the view has ended, so the key has to come from a timer that
  // fires while the view is open.
  QTimer::singleShot(50, [] {
    QWidget* cover = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "FullScreen" && w->isVisible()) cover = w;
    ASSERT_NE(cover, nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    // Delivered directly to the cover, so the test does not depend on which window has the
    // keyboard.
    QApplication::sendEvent(cover, &key);
  });
  f.main->FullScreenClick();
  EXPECT_FALSE(f.main->isMaximized());
  // A cursor set for the whole application would stay after the view, so it must have been taken
  // back.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A print server that takes the connection and never answers would hold the window without
// end; after the time limit the window says so and prints into PDF files only.
TEST(PrintCommands, ASilentPrintServerIsLeftOutWithAMessage) {
  testing_support::ListeningSocket server;
  ::setenv("CUPS_SERVER", server.Address().c_str(), 1);
  // The plain fixture is used because PrintFixture sets the PDF format itself, and the check below
  // would then prove nothing.
  FrameFixture f("print_silent_server");
  EXPECT_EQ(f.main->Printer().outputFormat(), QPrinter::PdfFormat);
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_NE(platform::SjisToUtf8(f.host.boxes[0].text).find("印刷サーバーが応答しません"), std::string::npos);
  f.main->Printer();  // asked once
  EXPECT_EQ(f.host.boxes.size(), 1u);
  ::unsetenv("CUPS_SERVER");
}
