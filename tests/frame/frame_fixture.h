#pragma once
// A frame window started offscreen on a program folder of its own: the test base map, the
// help pages and a settings file written by the test.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "frame/gui/map_main.h"
#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "test_dirs.h"

struct FrameFixture {
  std::string dir;
  core::Workspace ws;
  platform::ScriptedHost host;
  std::unique_ptr<frame::TMapMain> main;
  // Answers the next dialogs: fills the fields, then OK (true) or Cancel (false).
  std::vector<std::function<bool(QDialog&)>> dialogs;
  std::vector<QString> shown;  // window titles of the dialogs shown

  using Files = std::vector<std::pair<std::string, std::string>>;  // name, contents

  explicit FrameFixture(const std::string& name, const std::string& settings = "BaseMap = kanto.idt\r\n",
                        std::vector<std::string> arguments = {}, const Files& files = {}) {
    dir = FreshDir(name);
    Prepare(settings);
    for (const auto& [file, bytes] : files) platform::SaveAtomically(dir + file, bytes);
    Start(arguments);
  }

  void Prepare(const std::string& settings) {
    platform::SaveAtomically(dir + "kanto.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
    for (const char* page : {"tiruma2.HLP", "tiruma2.HL2"}) {
      platform::SaveAtomically(dir + page, *platform::ReadFileBytes(std::string(SOURCE_DIR "/resources/help/") + page));
    }
    if (!settings.empty()) platform::SaveAtomically(dir + "tiruma2.INI", settings);
  }

  void Start(std::vector<std::string> arguments) {
    main = std::make_unique<frame::TMapMain>(ws, host);
    main->RunDialog = [this](QDialog& d) {
      shown.push_back(d.windowTitle());
      if (dialogs.empty()) return static_cast<int>(QDialog::Rejected);
      auto answer = dialogs.front();
      dialogs.erase(dialogs.begin());
      if (!answer(d)) {
        d.done(QDialog::Rejected);
        return static_cast<int>(QDialog::Rejected);
      }
      d.done(QDialog::Accepted);
      return static_cast<int>(QDialog::Accepted);
    };
    arguments.insert(arguments.begin(), dir + "tiruma2");
    main->Init({arguments, dir, dir});
    main->show();
    QApplication::processEvents();
    // The children are placed by the layout timer; placed now, a test never sees the map
    // window change its size (and its back buffer) part way through.
    main->DoneResize();
    QApplication::processEvents();
  }

  // Lets a resize reach the frame, then waits for the layout timer to place the children,
  // however long a loaded machine takes to run it.
  void WaitForLayout() const {
    QElapsedTimer clock;
    clock.start();
    do QApplication::processEvents(QEventLoop::AllEvents, 5);
    while ((clock.elapsed() < 40 || main->LayoutPending()) && clock.elapsed() < 60000);
  }

  // Sets the text of a named edit field of a dialog.
  static void Type(QDialog& d, const char* field, const char* utf8) {
    QLineEdit* edit = d.findChild<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(QString::fromUtf8(utf8));
  }

  // The message boxes shown, as UTF-8 texts.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& b : host.boxes) texts.push_back(platform::SjisToUtf8(b.text));
    return texts;
  }
};
