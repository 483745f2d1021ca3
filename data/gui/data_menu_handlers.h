#pragma once
// The handlers of the data menu and its tool-bar buttons, ready for the frame to connect:
// each forwards to its data command with the data window, the data dialogs and the
// clipboard. The frame supplies the map window's clear command and its "next child" step.
#include <functional>

#include "data/data_view.h"
#include "data/gui/data_window.h"
#include "data/gui/desktop_data_dialogs.h"
#include "data/gui/desktop_join_dialogs.h"
#include "data/gui/qt_text_clipboard.h"

namespace data {

// A MapWindowLink made of a callback, for a frame that holds the map window's clear as one.
class CallbackMapLink : public MapWindowLink {
 public:
  explicit CallbackMapLink(std::function<void()> clear) : clear_(std::move(clear)) {}
  void ClearMap() override {
    if (clear_) clear_();
  }

 private:
  std::function<void()> clear_;
};

class DataMenuHandlers {
 public:
  DataMenuHandlers(core::Workspace& ws, platform::Host& host, TDataWindow& window, QWidget* frame,
                   const GridMetrics& metrics, MapWindowLink& map, std::function<void()> activateNextChild);

  void NewDataBasClick();
  void NewDataSelClick();
  void ReadDataFileClick();
  void SaveDataClick();
  void SaveOverClick();
  void CopyDataClick();
  void PasteDataClick();
  void FindAreaClick();
  void JoinTableClick();
  void PasteJoinClick();
  // The frame's close query.
  bool CanQuit();

  DataContext& Context() { return ctx_; }
  DesktopDataDialogs& Dialogs() { return dialogs_; }
  DesktopJoinDialogs& JoinDialogs() { return joinDialogs_; }
  TextClipboard& Clipboard() { return clipboard_; }

 private:
  core::Workspace& ws_;
  platform::Host& host_;
  TDataWindow& window_;
  DataContext ctx_;
  DesktopDataDialogs dialogs_;
  DesktopJoinDialogs joinDialogs_;
  QtTextClipboard clipboard_;
};

}  // namespace data
