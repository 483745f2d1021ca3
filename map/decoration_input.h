#pragma once
// The map window's mouse input of decorations for the armed DecorationMode: the text marker
// and the rubber bands drawn in NOT-XOR onto the shown picture, the record committed on
// release, the right button's removal of the last text or figure, and the pointer position
// text. No widget: the map window hands in its events and supplies a DecorationSurface.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/workspace.h"
#include "map/decoration_drawing.h"
#include "map/drawing_resources.h"
#include "platform/device.h"
#include "platform/host.h"

namespace map {

// A box of the picture in client pixels; right and bottom lie just outside.
using PictureBox = FigureBounds;

// What the input needs of the window that shows the picture.
class DecorationSurface {
 public:
  virtual ~DecorationSurface() = default;
  // Runs `draw` on the shown picture (client coordinates), then shows again the box it returns.
  virtual void DrawOnPicture(const std::function<PictureBox(platform::Device&)>& draw) = 0;
  // The whole picture is to be drawn again from the workspace.
  virtual void RedrawPicture() = 0;
  virtual std::int32_t ScrollX() const = 0;
  virtual std::int32_t ScrollY() const = 0;
  // Screen pixels per document pixel of the shown picture (a window fitted to its map shows
  // it smaller or larger); document coordinates stay those of scale 1.
  virtual double ViewScale() const { return 1.0; }
  // Moves the mouse pointer by so many pixels, where the platform allows it.
  virtual void MovePointerBy(std::int32_t dx, std::int32_t dy) = 0;
  // The text entry strip, opened near the client point clicked; true with the typed
  // Shift-JIS text on OK.
  virtual bool AskText(std::int32_t x, std::int32_t y, std::string* sjis) = 0;
  // The pointer position text for the status line (Shift-JIS).
  virtual void ShowPosition(const std::string& sjis) = 0;
};

enum class InputButton { Left, Right, Middle };

// The position text: document x right-aligned in 4, ":", document y, blanks up to 9 bytes;
// the blank form when no input is armed (mode 0).
std::string PointerPositionText(int decorationMode, std::int32_t docX, std::int32_t docY);

// Client pixels of a pointer position made document coordinates within 16 bits, at the view
// scale of the picture.
std::int16_t ToDocument(std::int32_t client, std::int32_t scroll, double viewScale = 1.0);

class DecorationInput {
 public:
  DecorationInput(core::Workspace& ws, const DrawingResources& res, platform::Host& host, DecorationSurface& surface);

  // Events in client coordinates; every one but the left button's release shows the position.
  void ButtonDown(InputButton button, std::int32_t x, std::int32_t y);
  void Move(std::int32_t x, std::int32_t y);
  void ButtonUp(InputButton button, std::int32_t x, std::int32_t y);

  // A press or drag in progress is given up: its marker or rubber band is removed, nothing is
  // added (focus lost, a key pressed, the right button during a drag).
  void Cancel();
  bool InProgress() const { return started_; }

  // After the whole picture was drawn again: the marker or rubber band in progress is drawn
  // onto it once more, so that the next move removes it exactly.
  void RedrawInProgress(platform::Device& dev) const;

  // Removes the last decoration: the one added last by this input while it is still the last
  // of its list, else the last text, else the last figure (a map image's decorations too);
  // false when there is none.
  bool UndoLast();

 private:
  struct DocPoint {
    std::int16_t x = 0, y = 0;
  };
  struct Added {
    bool text = false;
    int index = 0;
    core::FigureDecoration figure;
    core::TextDecoration textRecord;
  };

  DocPoint ToDoc(std::int32_t x, std::int32_t y) const;
  bool FigureMode() const;
  bool TextMode() const;
  void ShowPosition(std::int32_t x, std::int32_t y);
  void LeftDown(std::int32_t x, std::int32_t y);
  void CommitFigure();
  void CommitText(std::int32_t x, std::int32_t y);
  void RemoveLastOfMode();
  // The kind code of the figure mode in progress; see-through for the rubber band.
  int FigureCode(bool rubberBand) const;
  platform::DevicePoint ToClient(DocPoint p) const;
  // The marker or rubber band in NOT-XOR at the current scroll positions, and its box.
  PictureBox DrawBand(platform::Device& dev) const;
  // Removes the marker or band and ends the input in progress.
  void EndInProgress();
  void Remember(const Added& added);

  core::Workspace& ws_;
  const DrawingResources& res_;
  platform::Host& host_;
  DecorationSurface& surface_;
  // DragStart and DragEnd with whether each is set: a position of -1 is a real place on the
  // picture (a drag past the left edge), so it cannot stand for "unset".
  bool started_ = false;
  bool moved_ = false;
  bool asking_ = false;  // the text strip is open; the marker stays until it closes
  int mode_ = 0;         // the mode the input in progress started in
  DocPoint dragStart_;
  DocPoint dragEnd_;
  std::vector<Added> added_;
};

}  // namespace map
