/*
 * Checks the print settings typed into the dialogs and turns them into numbers and back. The two
 * field readers fill a local struct and copy it to the caller only after the last check, so a
 * refusal leaves the caller's values as they were, and the first bad field picks the message.
 */
#include "frame/print_fields.h"

#include <cstdio>

#include "frame/field_numbers.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

// PrintScaleText shows this text and ReadPrintScale compares with it, so sharing it keeps the
// automatic choice readable back.
const std::string& AutoFit() {
  static const std::string text = platform::Utf8ToSjis("自動調整");
  return text;
}

std::string Message(const char* utf8) { return platform::Utf8ToSjis(utf8); }

}  // namespace

std::string PrintScaleText(long double scale) {
  if (scale < 0) return AutoFit();
  char text[64];
  std::snprintf(text, sizeof text, "%.1Lf", scale);
  return text;
}

std::string ReadPrintFields(const PrintFieldTexts& texts, const PageMetrics& page, PrintFieldValues* out) {
  PrintFieldValues v;
  for (int i = 0; i < 4; ++i) {
    if (!ReadInt16Field(texts.margins[i], &v.margins[i]) || v.margins[i] < 0)
      return Message("余白は 0 以上の整数 (mm) で指定してください。");
  }
  if (!ReadInt16Field(texts.copies, &v.copies) || v.copies < 1)
    return Message("部数は 1 以上の整数で指定してください。");
  if (!LeavesPrintableArea(page, MarginsInDots(page.dotsPerInch, v.margins)))
    return Message("余白が大きすぎて、印刷できる範囲がありません。");
  *out = v;
  return std::string();
}

bool ReadPrintScale(const std::string& text, long double* scale) {
  if (text == AutoFit()) {
    *scale = -1.0L;
    return true;
  }
  return ReadRealField(text, scale);
}

void StorePrintScale(core::Workspace& ws, long double scale) {
  // Converted before comparing, so that rounding to the stored type alone does not count as a
  // change.
  const platform::Real48 stored(scale);
  if (static_cast<long double>(stored) == static_cast<long double>(ws.PrintScale)) return;
  ws.PrintScale = stored;
  ws.ChangedSettings |= core::SetPrintSize;
}

std::string ReadDataPrintFields(const DataPrintTexts& texts, DataPrintValues* out) {
  DataPrintValues v;
  std::int16_t size = 0;
  if (!ReadInt16Field(texts.columns, &v.columns) || v.columns < 1)
    return Message("列数は 1 以上の整数で指定してください。");
  // The negated test also refuses NaN, for which every ordered comparison is false.
  if (!ReadRealField(texts.lineInterval, &v.lineInterval) || !(v.lineInterval > 0) || v.lineInterval > 100)
    return Message("行間は 0 より大きく 100 までの数で指定してください。");
  if (!ReadInt16Field(texts.fontSize, &size) || size < 1)
    return Message("サイズは 1 以上の整数 (ポイント) で指定してください。");
  v.fontSize = size;
  *out = v;
  return std::string();
}

}  // namespace frame
