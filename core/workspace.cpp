/*
 * Puts a new Workspace into its start state: the row tables at full length, so that rows
 * 1..MaxAreas can be indexed at once, and the defaults its declaration leaves open.
 */
#include "core/workspace.h"

#include "platform/text_codec.h"

namespace core {
namespace {

FontRecord DefaultFont(std::int32_t height) {
  FontRecord f;
  f.FaceName = platform::Utf8ToSjis("ＭＳ 明朝");
  f.Height = height;
  return f;
}

}  // namespace

Workspace::Workspace()
    : AreaName(MaxAreas + 1),
      ValueText(MaxAreas + 1),
      Value(MaxAreas + 1),
      AreaCode(MaxAreas + 1),
      MapArea(MaxAreas + 1) {
  for (int i = 2; i <= 8; ++i) {
    // For i = 3 the row becomes 0, 1, 2, 0, 0, 0, 0, 0.
    for (int j = 0; j < 8; ++j) PatternOrder[i][j] = static_cast<std::uint8_t>(j < i ? j : 0);
  }
  BaseMap = "全国２.IDT";
  DataMapFile = BaseMap;
  GridFont = DefaultFont(0);
  TitleFont = DefaultFont(-16);
  IndexFont = DefaultFont(-12);
  FancyFont = DefaultFont(-16);
  AreaFont = DefaultFont(-8);
  SizeList = {"4", "6", "8", "10", "12", "16", "20", "24", "32", "48"};
}

}  // namespace core
