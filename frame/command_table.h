#pragma once
// The frame's menu tree and tool bar: every item with its name, caption and handler, in the
// order they stand. Captions are UTF-8 (they go straight to the toolkit).
#include <vector>

namespace frame {

struct MenuItemSpec {
  const char* name;     // item name; separators are "N1" .. "N13"
  const char* caption;  // "-" for a separator, nullptr for a submenu's end marker
  const char* handler;  // handler name, empty for submenus and separators
  bool submenu = false; // opens the items that follow, up to the end marker
  const char* shortcut = nullptr;  // the key shown beside the caption ("Ctrl+O"), if any
};

struct MenuSpec {
  const char* name;
  const char* caption;
  bool checksState;  // MenuCheck runs when it opens
  std::vector<MenuItemSpec> items;
};

const std::vector<MenuSpec>& MainMenuTree();

struct ToolButtonSpec {
  const char* name;   // SpeedNewDataBtn ...
  int x;              // left edge in the tool bar
  const char* event;  // SpeedNewData ...
  const char* runs;   // the menu item whose command it runs, or "ExLarge"/"ExSmall"
  const char* glyph;  // picture in the icon resources
};

const std::vector<ToolButtonSpec>& ToolBarButtons();

}  // namespace frame
