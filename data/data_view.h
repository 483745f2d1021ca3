#pragma once
// What the data operations need of the windows around the data table. The data window, the
// map window and the frame implement these; headless callers use the Null forms.
#include <functional>
#include <string>

#include "core/workspace.h"
#include "platform/host.h"

namespace data {

// The data window as the table operations see it.
class DataView {
 public:
  virtual ~DataView() = default;
  // Title and value field into the table (DataModified set on a change).
  virtual void StoreEditFields() = 0;
  // Fields from the table; the circle-graph base value starts again at 0.
  virtual void LoadEditFields() = 0;
  // Scroll to the top and repaint (the table changed wholesale).
  virtual void ResetView() = 0;
  // Repaint in place (values changed).
  virtual void Repaint() = 0;
  virtual void SetCaption(const std::string& caption) = 0;  // UTF-8: it may hold a file name
  virtual void FocusTitle() = 0;
  // Makes the data window the active child of the frame.
  virtual void Activate() = 0;
};

// The map window's clear command, called when the data changes wholesale.
class MapWindowLink {
 public:
  virtual ~MapWindowLink() = default;
  virtual void ClearMap() = 0;
};

// For callers without windows: fields hold nothing, nothing is shown.
class NullDataView : public DataView {
 public:
  explicit NullDataView(core::Workspace& ws) : ws_(ws) {}
  void StoreEditFields() override {}
  void LoadEditFields() override { ws_.CircleBase = platform::Real48(0.0L); }
  void ResetView() override {}
  void Repaint() override {}
  void SetCaption(const std::string&) override {}
  void FocusTitle() override {}
  void Activate() override {}

 private:
  core::Workspace& ws_;
};

class NullMapLink : public MapWindowLink {
 public:
  void ClearMap() override {}
};

// Everything a data command works with. activateNextChild is the frame's step after new or
// read data that brings the data window forward; it may be empty.
struct DataContext {
  core::Workspace& ws;
  platform::Host& host;
  DataView& view;
  MapWindowLink& map;
  std::function<void()> activateNextChild;
};

}  // namespace data
