/*
 * Holds the main menu and the tool bar as constant tables, which code elsewhere can walk to build
 * the controls. The two are tied by item names: a button's `runs` repeats the name of a menu item,
 * so both lead to the same command, except for the two zoom buttons, whose commands have no menu
 * item. Submenus are not nested in the data but lie flat in their menu's list, between an opening
 * item and an end marker. Both tables are built on first use and shared by later callers.
 */
#include "frame/command_table.h"

namespace frame {

namespace {
// The caption "-" is what makes an item a separator, and the empty handler says there is nothing
// to run. The name still tells one separator from another.
MenuItemSpec Sep(const char* name) { return {name, "-", ""}; }
// Closes the submenu opened by the last item with `submenu` set. The null caption is the mark, so
// a reader of the table must test for it before using the caption as a string.
MenuItemSpec End() { return {"", nullptr, ""}; }
}  // namespace

// The order of menus and items is the order on screen. Handlers are given as text, so the compiler
// does not notice a misspelt one; when an item is renamed, the `runs` entries in ToolBarButtons
// have to follow.
const std::vector<MenuSpec>& MainMenuTree() {
  // In "menu1", "submenu1" is followed by three items and End(), so these three belong to the
  // submenu and "N1" is back in the menu itself. Without End() the rest of the menu would fall
  // into the submenu. The fourth value of an item is `submenu`, so an item with a shortcut must
  // write false before it, as "ReadDataFile" does for "Ctrl+O". The menus whose third value is
  // true have their state checked when they open; the last one has a blank caption and no items.
  static const std::vector<MenuSpec> tree = {
      {"menu1", "データ(&F)", true, {
           {"NewDataBas", "新規データ[基本地図] (&N)", "NewDataBasClick"},
           {"NewDataSel", "新規データ[地図選択] (&I)", "NewDataSelClick"},
           {"ReadDataFile", "データファイル読み込み (&O)", "ReadDataFileClick", false, "Ctrl+O"},
           {"JoinTable", "表の読み込み(名前で照合)…", "JoinTableClick"},
           {"SaveData", "名前を付けて保存 (&S)", "SaveDataClick", false, "Ctrl+Shift+S"},
           {"SaveOver", "上書き保存 (&W)", "SaveOverClick", false, "Ctrl+S"},
           {"submenu1", "ﾃﾞｰﾀﾃﾞｨﾚｸﾄﾘ等の設定 (&H)", "", true},
           {"DefDataDir", "データディレクトリの設定 (&D)", "DefDataDirClick"},
           {"DefDataExt", "データファイル拡張子の指定 (&E)", "DefDataExtClick"},
           {"DefAreaLength", "区域名表示の長さ変更 (&L)", "DefAreaLengthClick"},
           End(),
           Sep("N1"),
           {"CopyData", "コピー（→ｸﾘｯﾌﾟﾎﾞｰﾄﾞ） (&C)", "CopyDataClick", false, "Ctrl+C"},
           {"PasteData", "貼付け（←ｸﾘｯﾌﾟﾎﾞｰﾄﾞ） (&P)", "PasteDataClick", false, "Ctrl+V"},
           {"PasteJoin", "名前付き貼付け", "PasteJoinClick"},
           {"FindArea", "区域名の検索 (&F)", "FindAreaClick"},
           {"PrintData", "データの印刷 (&T)", "PrintDataClick"},
           Sep("N2"),
           {"Quit", "終了 (&X)", "QuitClick"},
       }},
      {"menu2", "画像(&I)", true, {
           {"TRXSave", "Tiruma形式 保存 (&S)", "TRXSaveClick"},
           {"TRXLoad", "Tiruma形式 読み込み (&L)", "TRXLoadClick"},
           {"WMetaSave", "ＷＭＦ形式 保存 (&W)", "WMetaSaveClick"},
           {"WMetaLoad", "ＷＭＦ形式 読み込み (&R)", "WMetaLoadClick"},
           {"WebPageSave", "Webページとして保存…", "WebPageSaveClick"},
           Sep("N3"),
           {"WMetaCopy", "コピー (ﾒﾀﾌｧｲﾙ形式) (&C)", "WMetaCopyClick"},
           {"WMetaSepCopy", "コピー (WMF/TEXT分離) (&T)", "WMetaSepCopyClick"},
           {"BMapCopy", "コピー (ﾋﾞｯﾄﾏｯﾌﾟ) (&D)", "BMapCopyClick"},
           Sep("N4"),
           {"LineColorChange", "保存･コピー時の(境界線)色変換 (&Q)", "LineColorChangeClick"},
           Sep("N5"),
           {"PrintMap", "地図の印刷 (&P)", "PrintMapClick", false, "Ctrl+P"},
           {"FullScreen", "全画面表示 (&F)", "FullScreenClick", false, "F11"},
       }},
      {"menu3", "基本(&B)", false, {
           {"AboutBaseMap", "基本地図について (&R)", "AboutBaseMapClick"},
           {"SelectBase", "基本地図選択 (&M)", "SelectBaseClick"},
           Sep("N6"),
           {"DefINIFile", "初期化ファイルの設定 (&E)", "DefINIFileClick"},
       }},
      {"menu4", "条件(&C)", false, {
           {"DefDrawSize", "描画倍率 (&S)", "DefDrawSizeClick"},
           {"DefDrawPosition", "描画位置 (&B)", "DefDrawPositionClick"},
           Sep("N7"),
           {"DefSepNumber", "塗り分け区分数 (&K)", "DefSepNumberClick"},
           {"DefPaintStyle", "塗り分け模様 (&P)", "DefPaintStyleClick"},
           Sep("N8"),
           {"DefTitle", "タイトル位置/フォント (&F)", "DefTitleClick"},
           {"DefIndex", "インデックス設定/フォント (&I)", "DefIndexClick"},
           {"DefDecor", "修飾フォント (&D)", "DefDecorClick"},
           {"DefAreaName", "区域名の記入/フォント (&N)", "DefAreaNameClick"},
           Sep("N9"),
           {"LineWidth", "境界線の太さ (&T)", "LineWidthClick"},
       }},
      {"menu5", "描画(&M)", true, {
           {"MePaintMap", "塗り分け地図 (&M)", "MePaintMapClick"},
           {"MeCircleMap", "円(面積)グラフ (&E)", "MeCircleMapClick"},
           Sep("N10"),
           {"WhiteBaseMap", "白地図（基本地図） (&W)", "WhiteBaseMapClick"},
           {"WhiteDataMap", "白地図(データ領域)  (&B)", "WhiteDataMapClick"},
           {"WhiteSelMap", "白地図（地図選択） (&S)", "WhiteSelMapClick"},
           Sep("N11"),
           {"RedrawMap", "再描画 (&R)", "RedrawMapClick"},
           {"ClearMap", "クリア (&C)", "ClearMapClick"},
           {"FitToWindow", "ウィンドウに合わせる (&Z)", "FitToWindowClick"},
       }},
      {"menu6", "修飾(&D)", true, {
           {"DecChar1", "文字入力（背景クリア） (&C)", "DecChar1Click"},
           {"DecChar2", "文字入力（背景透過） (&T)", "DecChar2Click"},
           Sep("N12"),
           {"DecLine", "直線 (&L)", "DecLineClick"},
           {"DecDot", "点線 (&D)", "DecDotClick"},
           {"DecRect", "四角 (&R)", "DecRectClick"},
           {"DecCircle", "円 (&W)", "DecCircleClick"},
           {"DecSquare", "正方形 (&S)", "DecSquareClick"},
           {"DecTri", "正三角形 (&R)", "DecTriClick"},
           {"DecCross", "×印 (&B)", "DecCrossClick"},
           Sep("N13"),
           {"DecFree", "解除 (&Q)", "DecFreeClick"},
           Sep("N14"),
           {"DecUndo", "元に戻す (&U)", "DecUndoClick", false, "Ctrl+Z"},
       }},
      {"menu7", "ﾍﾙﾌﾟ(&H)", false, {
           {"MapHelp", "操作の説明 (&H)", "MapHelpClick"},
           {"TechHelp", "技術的説明 (&T)", "TechHelpClick"},
           {"AboutTiruma", "Tiruma について (&A)", "AboutTirumaClick"},
       }},
      {"menu8", "　　　　", false, {}},
  };
  return tree;
}

// Each row links a button's position, event and picture to the command it runs. "SaveOver" here,
// for example, is the item of that name in "menu1", while "ExLarge" and "ExSmall" are names the
// caller has to handle apart from the menu.
const std::vector<ToolButtonSpec>& ToolBarButtons() {
  // The left edges are absolute: 25 apart within a group, as 9, 34 and 59, and wider between
  // groups, as 59 to 92 and 192 to 226. A button put in the middle therefore means moving the x of
  // those to its right.
  static const std::vector<ToolButtonSpec> buttons = {
      {"SpeedNewDataBtn", 9, "SpeedNewData", "NewDataSel", "new_data"},
      {"SpeedOpenBtn", 34, "SpeedOpen", "ReadDataFile", "open"},
      {"SpeedSaveBtn", 59, "SpeedSave", "SaveOver", "save"},
      {"SpeedDCopyBtn", 92, "SpeedDataCopy", "CopyData", "data_copy"},
      {"SpeedDPasteBtn", 117, "SpeedDataPaste", "PasteData", "data_paste"},
      {"SpeedMCopyBtn", 142, "SpeedMetaCopy", "WMetaCopy", "meta_copy"},
      {"SpeedBCopyBtn", 167, "SpeedBitMapCopy", "BMapCopy", "bitmap_copy"},
      {"SpeedMapPrintBtn", 192, "SpeedMapPrint", "PrintMap", "map_print"},
      {"SpeedPMapBtn", 226, "SpeedPaintMap", "MePaintMap", "paint_map"},
      {"SpeedCMapBtn", 251, "SpeedCircleMap", "MeCircleMap", "circle_map"},
      {"SpeedWMapBtn", 276, "SpeedWhiteMap", "WhiteDataMap", "white_map"},
      {"SpeedExLargeBtn", 301, "SpeedExLarge", "ExLarge", "zoom_in"},
      {"SpeedExSmallBtn", 326, "SpeedExSmall", "ExSmall", "zoom_out"},
      {"SpeedFitBtn", 351, "SpeedFit", "FitToWindow", "fit_window"},
  };
  return buttons;
}

}  // namespace frame
