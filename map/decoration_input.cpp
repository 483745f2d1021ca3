#include "map/decoration_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "core/text_utils.h"
#include "map/map_transform.h"

namespace map {
namespace {

using platform::DevicePoint;

constexpr std::size_t kUndoDepth = core::MaxFigures + core::MaxTexts;

// An empty box is not neutral: {0,0,0,0} joined with {100,100,120,120} gives {0,0,120,120}. Move
// therefore leaves it out when there was no earlier band.
PictureBox Union(PictureBox a, PictureBox b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::int16_t Clamp16(std::int64_t v) { return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767)); }

// UndoLast compares contents as well as the index, because after a removal a different record can
// stand in the same slot.
bool SameText(const core::TextDecoration& a, const core::TextDecoration& b) {
  return a.X == b.X && a.Y == b.Y && a.BackMode == b.BackMode && a.Text == b.Text;
}

bool SameFigure(const core::FigureDecoration& a, const core::FigureDecoration& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.KindCode == b.KindCode;
}

}  // namespace

std::string PointerPositionText(int decorationMode, std::int32_t docX, std::int32_t docY) {
  if (decorationMode == core::DecorNone) return "\x81\x40\x81\x40\x81\x40\x81\x40 ";  // four full-width blanks, one blank
  char text[32];
  std::snprintf(text, sizeof text, "%4d:%d", static_cast<int>(docX), static_cast<int>(docY));
  std::string shown = text;
  // A longer text is shown whole rather than cut into a wrong number.
  if (shown.size() < 9) shown.append(9 - shown.size(), ' ');
  return shown;
}

std::int16_t ToDocument(std::int32_t client, std::int32_t scroll, double viewScale) {
  const std::int64_t screen = static_cast<std::int64_t>(client) + scroll;
  if (viewScale == 1.0 || viewScale <= 0.0) return Clamp16(screen);
  return Clamp16(static_cast<std::int64_t>(std::llround(static_cast<double>(screen) / viewScale)));
}

DecorationInput::DecorationInput(core::Workspace& ws, const DrawingResources& res, platform::Host& host,
                                 DecorationSurface& surface)
    : ws_(ws), res_(res), host_(host), surface_(surface) {}

DecorationInput::DocPoint DecorationInput::ToDoc(std::int32_t x, std::int32_t y) const {
  const double scale = surface_.ViewScale();
  return {ToDocument(x, surface_.ScrollX(), scale), ToDocument(y, surface_.ScrollY(), scale)};
}

DevicePoint DecorationInput::ToClient(DocPoint p) const {
  // As a rendering pass places a decoration, so what is drawn at once matches the next paint.
  return DecorationToDevice(p.x, p.y, surface_.ViewScale(), surface_.ScrollX(), surface_.ScrollY());
}

bool DecorationInput::TextMode() const { return core::IsTextMode(mode_); }
bool DecorationInput::FigureMode() const { return core::IsFigureMode(mode_); }

int DecorationInput::FigureCode(bool rubberBand) const {
  if (!core::IsShapeMode(mode_)) return mode_ - 2;  // line 1, dotted line 2, rectangle 3
  int slot = mode_ - core::DecorCircle;
  int colour = rubberBand ? 9 : std::min<int>(ws_.ShapeColor[slot], 9);
  return core::KindCircle * (slot + 1) + colour;
}

void DecorationInput::ShowPosition(std::int32_t x, std::int32_t y) {
  DocPoint p = ToDoc(x, y);
  surface_.ShowPosition(PointerPositionText(ws_.DecorationMode, p.x, p.y));
}

PictureBox DecorationInput::DrawBand(platform::Device& dev) const {
  dev.SetRasterOp(platform::RasterOp::NotXor);
  PictureBox box;
  if (TextMode()) {
    // The marker: a short bar and a tall one, outlines in black over a white fill, so only
    // the outlines invert.
    DevicePoint s = ToClient(dragStart_);
    dev.SelectPen(platform::PenSpec{platform::PenStyle::Solid, 0, 0x000000});
    dev.SelectBrush(platform::BrushSpec{platform::BrushKind::Solid, 0xFFFFFF});
    dev.Rectangle(s.x - 2, s.y - 2, s.x + 9, s.y);
    dev.Rectangle(s.x - 2, s.y, s.x, s.y + 26);
    box = {s.x - 3, s.y - 3, s.x + 10, s.y + 27};
  } else {
    DevicePoint a = ToClient(dragStart_), b = ToClient(dragEnd_);
    int code = FigureCode(true);
    dev.SetBackMode(platform::BackMode::Transparent);
    dev.SelectPen(res_.PenSet[mode_ == core::DecorDottedLine ? PenDotted : PenThin]);
    DrawFigure(dev, res_, code, a, b);
    box = FigureBox(code, a, b);
  }
  dev.SetRasterOp(platform::RasterOp::Copy);
  return box;
}

void DecorationInput::RedrawInProgress(platform::Device& dev) const {
  // The same condition as in EndInProgress: a line or rectangle that was pressed but not yet moved
  // has no band, and drawing one here would leave it behind.
  if (started_ && (TextMode() || moved_)) DrawBand(dev);
}

void DecorationInput::EndInProgress() {
  if (!started_) return;
  surface_.DrawOnPicture([this](platform::Device& dev) {
    PictureBox box;
    if (TextMode() || moved_) box = DrawBand(dev);
    // The flags are cleared only after the band was drawn away, since moved_ decides whether there
    // is one. mode_ and the drag points keep their values, and CommitText still reads mode_
    // afterwards.
    started_ = moved_ = false;
    return box;
  });
}

void DecorationInput::Cancel() {
  // While the text strip is open the input belongs to CommitText, which removes the marker itself
  // once AskText returns.
  if (!asking_) EndInProgress();
}

void DecorationInput::ButtonDown(InputButton button, std::int32_t x, std::int32_t y) {
  ShowPosition(x, y);
  if (button == InputButton::Left) {
    LeftDown(x, y);
  } else if (button == InputButton::Right) {
    // During a press the right button gives the press up instead of removing anything.
    if (started_) {
      Cancel();
      return;
    }
    RemoveLastOfMode();
  }
}

void DecorationInput::LeftDown(std::int32_t x, std::int32_t y) {
  const int mode = ws_.DecorationMode;
  if (started_ || !(core::IsTextMode(mode) || core::IsFigureMode(mode))) return;
  if (core::IsFigureMode(mode) && ws_.Figures.Count >= core::MaxFigures) {
    core::ShowMessage(host_, core::MsgDecorationsFull);
    return;
  }
  // A shape starts at the size of the last one of its kind: its rubber band is drawn at once,
  // and the pointer is moved to its edge where the platform lets a program move it.
  std::int32_t dx = 0, dy = 0;
  if (core::IsShapeMode(mode)) {
    std::int32_t s = ws_.LastShapeSize[mode - core::DecorCircle];
    switch (mode) {
      case core::DecorCircle: dx = s; break;
      case core::DecorTriangle:
        dx = RoundHalfEven(std::sqrt(3.0) * (s / 2.0));
        dy = RoundHalfEven(s / 2.0);
        break;
      default: dx = dy = s; break;
    }
  }
  surface_.DrawOnPicture([&](platform::Device& dev) {
    mode_ = mode;
    dragStart_ = ToDoc(x, y);
    started_ = true;
    moved_ = core::IsShapeMode(mode);
    dragEnd_ = {Clamp16(std::int64_t(dragStart_.x) + dx), Clamp16(std::int64_t(dragStart_.y) + dy)};
    return TextMode() || moved_ ? DrawBand(dev) : PictureBox{};
  });
  if (dx != 0 || dy != 0) {
    const double scale = surface_.ViewScale();
    surface_.MovePointerBy(RoundHalfEven(dx * scale), RoundHalfEven(dy * scale));
  }
}

void DecorationInput::Move(std::int32_t x, std::int32_t y) {
  ShowPosition(x, y);
  if (!started_ || !FigureMode()) return;
  DocPoint end = ToDoc(x, y);
  // An unchanged end point would only remove the band and draw it again in the same place.
  if (moved_ && end.x == dragEnd_.x && end.y == dragEnd_.y) return;
  surface_.DrawOnPicture([&](platform::Device& dev) {
    // The old band has to go while dragEnd_ still holds its end point; after the assignment it
    // could no longer be matched.
    PictureBox box = moved_ ? DrawBand(dev) : PictureBox{};
    dragEnd_ = end;
    bool first = !moved_;
    moved_ = true;
    PictureBox now = DrawBand(dev);
    return first ? now : Union(box, now);
  });
}

void DecorationInput::ButtonUp(InputButton button, std::int32_t x, std::int32_t y) {
  if (button != InputButton::Left) {
    ShowPosition(x, y);
    return;
  }
  if (!started_ || asking_) return;
  if (TextMode()) {
    CommitText(x, y);
  } else if (moved_) {
    CommitFigure();
  } else {
    EndInProgress();  // a press and release in one place draws no line or rectangle
  }
}

void DecorationInput::CommitFigure() {
  core::FigureDecoration record;
  record.X1 = dragStart_.x;
  record.Y1 = dragStart_.y;
  record.X2 = dragEnd_.x;
  record.Y2 = dragEnd_.y;
  record.KindCode = static_cast<std::uint8_t>(FigureCode(false));
  std::int32_t size = 0;
  surface_.DrawOnPicture([&](platform::Device& dev) {
    PictureBox box = DrawBand(dev);  // the rubber band goes before the figure is drawn for good
    started_ = moved_ = false;
    DevicePoint a = ToClient(dragStart_), b = ToClient(dragEnd_);
    dev.SetBackMode(platform::BackMode::Transparent);
    dev.SelectPen(res_.PenSet[mode_ == core::DecorDottedLine ? PenDotted : PenThin]);
    size = DrawFigure(dev, res_, record.KindCode, a, b);
    return Union(box, FigureBox(record.KindCode, a, b));
  });
  // The size in document pixels, as the next shape of the kind starts from it.
  const double scale = surface_.ViewScale();
  if (scale > 0.0 && scale != 1.0) size = RoundHalfEven(size / scale);
  if (core::IsShapeMode(mode_)) ws_.LastShapeSize[mode_ - core::DecorCircle] = Clamp16(size);
  int index = ws_.Figures.Count++;
  ws_.Figures.Items[index] = record;
  Added added;
  added.index = index;
  added.figure = record;
  Remember(added);
}

void DecorationInput::CommitText(std::int32_t x, std::int32_t y) {
  if (ws_.Texts.Count >= core::MaxTexts) {
    EndInProgress();  // the marker does not stay behind the message
    core::ShowMessage(host_, core::MsgDecorationsFull);
    return;
  }
  const DocPoint at = ToDoc(x, y);
  std::string text;
  asking_ = true;
  bool ok = surface_.AskText(x, y, &text);
  asking_ = false;
  EndInProgress();
  if (!ok || text.empty()) return;
  core::TextDecoration record;
  record.X = at.x;
  record.Y = at.y;
  record.BackMode = mode_ == core::DecorTextOpaque ? 1 : 2;
  record.Text = core::CutBytes(text, core::DecorationTextBytes);
  surface_.DrawOnPicture([&](platform::Device& dev) {
    DevicePoint p = ToClient(at);
    dev.SelectFont(PassFont(res_, ws_, FontDecoration, surface_.ViewScale()));
    dev.SetTextColour(ws_.WindowTextColour);
    dev.SetBackColour(ws_.WindowColour);
    dev.SetBackMode(record.BackMode == 1 ? platform::BackMode::Opaque : platform::BackMode::Transparent);
    dev.SetTextAlign(platform::TextAlign::LeftTop);
    dev.TextOut(p.x, p.y, record.Text);
    platform::TextSize size = dev.GetTextExtent(record.Text);
    // Italic and overhanging glyphs may reach a little past the measured cell.
    std::int32_t slack = size.height / 2 + 2;
    return PictureBox{p.x - slack, p.y - 2, p.x + size.width + slack, p.y + size.height + 2};
  });
  int index = ws_.Texts.Count++;
  ws_.Texts.Items[index] = record;
  Added added;
  added.text = true;
  added.index = index;
  added.textRecord = record;
  Remember(added);
}

void DecorationInput::RemoveLastOfMode() {
  const int mode = ws_.DecorationMode;
  if (!(core::IsTextMode(mode) || core::IsFigureMode(mode))) return;
  if (core::IsTextMode(mode)) {
    if (ws_.Texts.Count > 0) --ws_.Texts.Count;
  } else if (ws_.Figures.Count > 0) {
    --ws_.Figures.Count;
  }
  surface_.RedrawPicture();
}

void DecorationInput::Remember(const Added& added) {
  // At the limit the oldest entry is dropped, so the most recent additions stay undoable.
  if (added_.size() >= kUndoDepth) added_.erase(added_.begin());
  added_.push_back(added);
}

bool DecorationInput::UndoLast() {
  if (started_) return false;
  while (!added_.empty()) {
    Added last = added_.back();
    added_.pop_back();
    // Entries whose record was removed since (right button, a new map, a map image read) are
    // passed over: only a record that is still the last of its list is taken back.
    if (last.text) {
      core::TextList& list = ws_.Texts;
      if (list.Count == last.index + 1 && SameText(list.Items[last.index], last.textRecord)) {
        --list.Count;
        surface_.RedrawPicture();
        return true;
      }
    } else {
      core::FigureList& list = ws_.Figures;
      if (list.Count == last.index + 1 && SameFigure(list.Items[last.index], last.figure)) {
        --list.Count;
        surface_.RedrawPicture();
        return true;
      }
    }
  }
  // Decorations this input did not add (a map image read, kept over a redraw) have no order
  // between the two lists; texts lie on top of figures, so the last text goes first.
  if (ws_.Texts.Count > 0) {
    --ws_.Texts.Count;
  } else if (ws_.Figures.Count > 0) {
    --ws_.Figures.Count;
  } else {
    return false;
  }
  surface_.RedrawPicture();
  return true;
}

}  // namespace map
