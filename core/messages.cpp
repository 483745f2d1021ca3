/*
 * Builds the program's message texts from UTF-8 literals and passes them to the host as Shift-JIS,
 * or to a stream as UTF-8. MessageFor is the lookup that ShowMessage and PrintMessage share; the
 * functions after them carry their own wording and do not use the table.
 */
#include "core/messages.h"

#include "core/printable_text.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace core {
namespace {

using platform::Icon;

struct Entry {
  const char* prefix;  // UTF-8
  const char* suffix;  // UTF-8; the argument stands between prefix and suffix
  // When false, an argument passed by the caller is ignored, and so is the suffix.
  bool takesArg;
  const char* caption;
  Icon icon;
};

// The position is the number: entry id stands at id - 1, so MsgMapFileUnreadable (3) reads
// kTable[2]. A new entry goes at the end together with its MessageId and a higher MessageCount; a
// missing entry would leave null pointers as its texts.
const Entry kTable[MessageCount] = {
    {"基本地図：", " が読めません！", true, "警告", Icon::Exclamation},
    {"基本地図が指定されていません。", "", false, "警告", Icon::Information},
    {"ＩＤＴファイル：", " の読み込みに失敗しました！", true, "警告", Icon::Exclamation},
    {"ファイル：", " の読み込みに失敗しました。", true, "警告", Icon::Exclamation},
    {"保存に失敗しました。", "", false, "警告", Icon::Exclamation},
    {"ファイル指定エラーです。", "", false, "警告", Icon::Exclamation},
    {"Windows 3 以降のビットマップファイルではありません。", "", false, "警告", Icon::Exclamation},
    {"ビットマップの展開に失敗しました。", "", false, "警告", Icon::Exclamation},
    {"指数表示形式(例 2.0E15)のデータがあります。", "", false, "警告", Icon::Information},
    {"データがありません", "", false, "警告", Icon::Information},
    {"データが少なすぎます。", "", false, "警告", Icon::Information},
    {"設定データに誤りがあります。", "", false, "警告", Icon::Exclamation},
    {"修飾能力オーバー。これ以上、描けません。", "", false, "警告", Icon::Exclamation},
    {"データに基づく地図が描かれていません。", "", false, "警告", Icon::Information},
    {"地図が描かれていないので保存できません。", "", false, "警告", Icon::Information},
    {"検索文字列がみつかりません。", "", false, "検索", Icon::Information},
    {"既に多くの Tiruma2 が開いています。", "", false, "警告", Icon::Exclamation},
    {"拡張子 ", " はシステムが使っているので駄目です。", true, "警告", Icon::Exclamation},
};

}  // namespace

bool MessageFor(int id, const std::string& arg, Message* out) {
  // Ids start at 1, so 0 is refused too, and *out is then left untouched.
  if (id < 1 || id > MessageCount) return false;
  const Entry& e = kTable[id - 1];
  out->text = platform::Utf8ToSjis(e.prefix);
  // The argument is joined unconverted, so it must already be Shift-JIS.
  if (e.takesArg) out->text += arg + platform::Utf8ToSjis(e.suffix);
  out->caption = platform::Utf8ToSjis(e.caption);
  out->icon = e.icon;
  return true;
}

platform::Answer ShowBox(platform::Host& host, const std::string& text, const std::string& caption,
                         platform::BoxStyle style) {
  return host.ShowBox(text, caption, style);
}

void ShowMessage(platform::Host& host, int id, const std::string& arg) {
  Message m;
  if (!MessageFor(id, arg, &m)) return;
  // The text may carry an argument from outside the table and goes through PrintableSjis; the
  // caption comes from the table alone.
  ShowBox(host, PrintableSjis(m.text), m.caption, {platform::Buttons::Ok, m.icon});
}

void PrintMessage(std::ostream& out, int id, const std::string& arg) {
  Message m;
  if (MessageFor(id, arg, &m)) out << PrintableText(platform::SjisToUtf8(m.text)) << '\n';
}

void ShowUnstorableName(platform::Host& host, const std::string& path) {
  // Here the path is UTF-8, unlike the argument of MessageFor: the sentence is joined first and
  // converted as a whole.
  ShowBox(host, platform::Utf8ToSjis("名前：" + path + " にはシフトJISで表せない文字があるので、ファイルに書き込めません。"),
          platform::Utf8ToSjis("警告"), {platform::Buttons::Ok, platform::Icon::Exclamation});
}

void ShowFileNotFound(platform::Host& host, const std::string& path, bool missing) {
  // The flag changes only the ending of the sentence: not found, or found but not to be opened.
  ShowBox(host, PrintableSjis(platform::Utf8ToSjis("ファイル：" + path + (missing ? " が見つかりません。" : " を開けません。"))),
          platform::Utf8ToSjis("警告"), {platform::Buttons::Ok, platform::Icon::Exclamation});
}

void ShowCopiedStatus(platform::Host& host) { host.ShowStatus(platform::Utf8ToSjis("クリップボードにコピーしました")); }

void ShowSavedStatus(platform::Host& host, const std::string& path) {
  // FileNameOf gets the path while it is still UTF-8; conversion comes last.
  host.ShowStatus(platform::Utf8ToSjis("保存しました：" + platform::FileNameOf(path)));
}

void ShowSavedNotice(platform::Host& host) {
  host.ShowNotice(platform::Utf8ToSjis("メッセージ"), platform::Utf8ToSjis("保存しました。"));
}

}  // namespace core
