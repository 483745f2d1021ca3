#pragma once
// Shared pieces of the data tests: a scratch folder with generated maps, and views that
// record what the data operations asked of the windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/idt_file.h"
#include "core/workspace.h"
#include "data/data_dialogs.h"
#include "data/data_grid.h"
#include "data/data_view.h"
#include "platform/paths.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"

namespace datatest {

inline std::string S(const char* utf8) { return platform::Utf8ToSjis(utf8); }

// A fresh folder under the system temp folder, removed at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "datatestXXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = ::mkdtemp(name.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_ + "/"; }
  // Writes the file and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    out << bytes;
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

// An IDT file with the given Shift-JIS area names and no points.
inline std::string IdtBytes(const std::string& comment, const std::vector<std::string>& names) {
  std::string out = comment + "\r\n@RESOLUTION = 640,400\r\n";
  for (const std::string& n : names) out += n + " = 10,10\r\n";
  out += "@STARTOFPOINTS\r\n";
  out.push_back('\0');
  return out;
}

inline std::vector<std::string> NumberedNames(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back(S("区域") + std::to_string(i));
  return names;
}

// A data view that holds its two fields as plain text and counts what it was asked to do.
class RecordingView : public data::DataView {
 public:
  explicit RecordingView(core::Workspace& ws) : ws_(ws) {}
  std::string title, value;  // the edit fields
  int currentRow = 1;
  std::string caption;
  int resets = 0, repaints = 0, titleFocus = 0, activations = 0;

  void StoreEditFields() override {
    if (title != ws_.DataTitle) ws_.DataTitle = title, ws_.DataModified = true;
    if (currentRow >= 1 && currentRow <= ws_.AreaCount && value != ws_.ValueText[currentRow]) {
      ws_.ValueText[currentRow] = value;
      ws_.DataModified = true;
    }
  }
  void LoadEditFields() override {
    title = ws_.DataTitle;
    value = ws_.ValueText[currentRow];
    ws_.CircleBase = platform::Real48(0.0L);
  }
  void ResetView() override { ++resets; }
  void Repaint() override { ++repaints; }
  void SetCaption(const std::string& c) override { caption = c; }
  void FocusTitle() override { ++titleFocus; }
  void Activate() override { ++activations; }

 private:
  core::Workspace& ws_;
};

class CountingMap : public data::MapWindowLink {
 public:
  int clears = 0;
  void ClearMap() override { ++clears; }
};

// A workspace whose program folder is a scratch folder holding "map.idt" with n areas.
struct DataFixture {
  explicit DataFixture(int areas = 3) : view(ws) {
    ws.ProgramDir = dir.Path();
    dir.Write("map.idt", IdtBytes(S("テスト地図"), NumberedNames(areas)));
    ws.BaseMap = "map.idt";
    ws.DataMapFile = "map.idt";
    core::ReadAreaList(ws, "map.idt");
  }
  data::DataContext Context() {
    return {ws, host, view, map, [this] { ++nextChild; }};
  }

  ScratchDir dir;
  core::Workspace ws;
  platform::ScriptedHost host;
  RecordingView view;
  CountingMap map;
  int nextChild = 0;
};

}  // namespace datatest

namespace datatest {

// Dialog answers given in advance; each question takes the next answer of its kind and
// counts how often it was asked.
class ScriptedDialogs : public data::DataDialogs {
 public:
  std::deque<std::optional<std::string>> files, maps, searches;
  std::deque<std::optional<data::CopyLayout>> layouts;
  std::deque<data::PasteStart> starts;
  std::vector<data::DataFileUse> fileUses;
  std::vector<std::string> mapCaptions, offeredSearches;
  int copyAsked = 0, pasteAsked = 0;

  std::optional<std::string> ChooseDataFile(data::DataFileUse use) override {
    fileUses.push_back(use);
    return Take(files);
  }
  std::optional<std::string> ChooseMap(const std::string& caption) override {
    mapCaptions.push_back(caption);
    return Take(maps);
  }
  std::optional<data::CopyLayout> AskCopyLayout() override {
    ++copyAsked;
    return Take(layouts);
  }
  data::PasteStart AskPasteStart() override {
    ++pasteAsked;
    if (starts.empty()) return data::PasteStart::Cancel;
    data::PasteStart s = starts.front();
    starts.pop_front();
    return s;
  }
  std::optional<std::string> AskSearchText(const std::string& offered) override {
    offeredSearches.push_back(offered);
    return Take(searches);
  }

 private:
  template <typename T>
  static std::optional<T> Take(std::deque<std::optional<T>>& q) {
    if (q.empty()) return std::nullopt;
    std::optional<T> v = q.front();
    q.pop_front();
    return v;
  }
};

// The two fields as plain state, standing where the window's edit fields would.
class FakeSurface : public data::GridSurface {
 public:
  std::string title, value, caption, indicator;
  data::FieldFocus focus = data::FieldFocus::None;
  int caretX = -2;
  int layouts = 0;

  std::string TitleFieldText() const override { return title; }
  void SetTitleFieldText(const std::string& t) override { title = t; }
  std::string ValueFieldText() const override { return value; }
  void SetValueFieldText(const std::string& v) override { value = v; }
  data::FieldFocus FocusedField() const override { return focus; }
  void FocusTitleField() override { focus = data::FieldFocus::Title; }
  void FocusValueField(int x) override {
    focus = data::FieldFocus::Value;
    caretX = x;
  }
  void UpdateLayout() override { ++layouts; }
  void SetCaption(const std::string& c) override { caption = c; }
  void Activate() override {}
  void ShowRowIndicator(const std::string& text) override { indicator = text; }
};

}  // namespace datatest
