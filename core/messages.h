#pragma once
// The numbered message table through which commands report their common failures, the
// overwrite question, and the self-closing notice. Texts are Shift-JIS.
#include <ostream>
#include <string>

#include "core/confirm_overwrite.h"
#include "platform/host.h"

namespace core {

struct Message {
  std::string text;     // Shift-JIS, with the argument joined in
  std::string caption;  // Shift-JIS
  platform::Icon icon = platform::Icon::None;
};

// The entries of the message table by their numbers; X stands for the argument. Entries that
// no command shows today keep their numbers and names.
enum MessageId : int {
  MsgBaseMapUnreadable = 1,   // 基本地図：X が読めません！
  MsgNoBaseMap = 2,           // 基本地図が指定されていません。
  MsgMapFileUnreadable = 3,   // ＩＤＴファイル：X の読み込みに失敗しました！
  MsgFileUnreadable = 4,      // ファイル：X の読み込みに失敗しました。
  MsgSaveFailed = 5,          // 保存に失敗しました。
  MsgBadFileName = 6,         // ファイル指定エラーです。
  MsgNotABitmap = 7,          // Windows 3 以降のビットマップファイルではありません。
  MsgBitmapUnpackFailed = 8,  // ビットマップの展開に失敗しました。
  MsgExponentValues = 9,      // 指数表示形式(例 2.0E15)のデータがあります。
  MsgNoData = 10,             // データがありません
  MsgTooFewData = 11,         // データが少なすぎます。
  MsgBadSettingValue = 12,    // 設定データに誤りがあります。
  MsgDecorationsFull = 13,    // 修飾能力オーバー。これ以上、描けません。
  MsgNoDataMap = 14,          // データに基づく地図が描かれていません。
  MsgNoMapToSave = 15,        // 地図が描かれていないので保存できません。
  MsgSearchNotFound = 16,     // 検索文字列がみつかりません。
  MsgTooManyInstances = 17,   // 既に多くの Tiruma2 が開いています。
  MsgReservedExtension = 18,  // 拡張子 X はシステムが使っているので駄目です。
};
constexpr int MessageCount = 18;

// Entry id (1..MessageCount) with arg joined in; false for any other id.
bool MessageFor(int id, const std::string& arg, Message* out);

// Shows entry id in a message box with an OK button; any other id shows nothing.
void ShowMessage(platform::Host& host, int id, const std::string& arg = std::string());

// The headless command lines' form of ShowMessage: the text in UTF-8 on a line of its own.
void PrintMessage(std::ostream& out, int id, const std::string& arg = std::string());

platform::Answer ShowBox(platform::Host& host, const std::string& text, const std::string& caption,
                         platform::BoxStyle style);

// A path or file name that would have to be stored in a file has a character that Shift-JIS
// cannot hold; the box shows "?" where it stands.
void ShowUnstorableName(platform::Host& host, const std::string& path);

// A file named by the user does not exist (missing) or cannot be opened: the box names it.
void ShowFileNotFound(platform::Host& host, const std::string& path, bool missing = true);

// The "保存しました。" notice that closes itself after a second.
void ShowSavedNotice(platform::Host& host);

// The status line's "クリップボードにコピーしました".
void ShowCopiedStatus(platform::Host& host);

// The status line's "保存しました：" with the file's name (a path, UTF-8).
void ShowSavedStatus(platform::Host& host, const std::string& path);

}  // namespace core
