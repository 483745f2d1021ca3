#pragma once
// The map window ("地図"): shows the current map from a back buffer, scrolls over it, and
// owns the drawing resources every rendering pass uses.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <array>
#include <functional>
#include <memory>

#include "core/workspace.h"
#include "map/decoration_input.h"
#include "map/drawing_resources.h"
#include "map/map_state.h"
#include "map/map_view.h"
#include "platform/host.h"
#include "platform/painter_device.h"

namespace map {

class TDecInputDialog;

class TDrawWindow : public QAbstractScrollArea, public MapView, private DecorationSurface {
  Q_OBJECT

 public:
  TDrawWindow(core::Workspace& ws, platform::Host& host, QWidget* parent = nullptr);
  ~TDrawWindow() override;

  // The frame of a map window: system menu and maximise box, no minimise box.
  static Qt::WindowFlags SubWindowFlags();

  // Command "クリア": no map, no decorations, no background.
  void ClearMap();
  // Before another map file is read: as ClearMap, but the background picture stays.
  void ResetForNewMap() override;
  // Command "再描画": draws again with the current values and settings.
  void RedrawMap();
  void UpdateCursor();
  void InvalidateMap() override;
  // Command "元に戻す": gives up an input in progress and removes the last decoration; false
  // when there is none.
  bool UndoDecoration();

  DrawingResources& Resources() { return res_; }
  // The picture the window shows; decoration input draws its rubber bands into it and then
  // calls PresentBackBuffer, which shows that part as it is (a paint for any other reason
  // draws the map again, as a window device context would).
  QImage& BackBuffer() { return buffer_; }
  void PresentBackBuffer(const QRect& part = QRect());
  int ScrollX() const override;
  int ScrollY() const override;

  // "ウィンドウに合わせる": the window shows the whole map, decorations and all, scaled to fit
  // it (also after a resize); the map's settings, files, prints and copies do not change.
  void SetFitToWindow(bool fit);
  bool FitsToWindow() const { return fit_; }
  // Screen pixels per document pixel of the picture shown last.
  double ViewScale() const override { return viewScale_; }

  TDecInputDialog& TextStrip() { return *strip_; }
  // The text strip is as wide as it would be over this box of the screen (the main window's
  // tool bar) with this character width, and opens near the click.
  void SetStripPlace(std::function<QRect()> toolBar, int charWidth);
  // Shows the pointer position text (the frame's menu-bar label).
  void SetPositionDisplay(std::function<void(const QString&)> show) { showPosition_ = std::move(show); }

  // While the frame's layout timer runs, paints draw nothing.
  void SetLayoutPending(std::function<bool()> pending) { layoutPending_ = std::move(pending); }
  // Commits the grid's edits and converts the values again before a redraw of a data map.
  void SetRefreshValues(std::function<void()> refresh) { refreshValues_ = std::move(refresh); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Init();
  void RePaint();
  // Says on the status line how many area names found no free place, when that count changes.
  void ReportLeftOutNames();
  // A scroll moves the picture and leaves only the strips that came into view to be drawn,
  // with the hatches and tiles when the step puts them out of phase (false: the map must be
  // drawn again).
  bool ShiftBuffer(int dx, int dy);
  // Draws the map and the input in progress inside the parts left by ShiftBuffer.
  void RePaintExposed();
  // Adds to patterned_ the hatches and tiles a device drew inside `area` of the buffer.
  void NotePatterns(const platform::PainterDevice& dev, const QRegion& area);
  void ShowForCommand();
  bool IsActiveChild() const;

  // --- DecorationSurface ---
  void DrawOnPicture(const std::function<PictureBox(platform::Device&)>& draw) override;
  void RedrawPicture() override { InvalidateMap(); }
  void MovePointerBy(std::int32_t dx, std::int32_t dy) override;
  bool AskText(std::int32_t x, std::int32_t y, std::string* sjis) override;
  void ShowPosition(const std::string& sjis) override;

  core::Workspace& ws_;
  platform::Host& host_;
  DrawingResources res_;
  QImage buffer_;
  bool presentOnly_ = false;
  bool stale_ = true;  // the map must be drawn again before the buffer is shown
  QRegion exposed_;    // parts of the buffer still to be drawn after a scroll
  // Cells of the buffer that may hold hatches or tiles, whose phase follows the buffer's origin.
  QRegion patterned_;
  // Measures texts for devices that cannot (a metafile being recorded).
  QImage measureImage_;
  std::unique_ptr<QPainter> measurePainter_;
  std::unique_ptr<platform::PainterDevice> measureDevice_;
  std::function<bool()> layoutPending_;
  std::function<void()> refreshValues_;
  std::function<QRect()> toolBar_;
  int charWidth_ = 6;
  int leftOutShown_ = 0;  // area names the last picture had no room for, as last reported
  bool fit_ = false;
  double viewScale_ = 1.0;
  std::function<void(const QString&)> showPosition_;
  TDecInputDialog* strip_ = nullptr;
  DecorationInput input_;
};

}  // namespace map
