#pragma once
// The device over a QPainter: the window's back buffer, a QImage, a printer or a PDF.
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device.h"
#include "platform/painter_device_raster.h"

namespace platform {

// A colour of the device (0xRRGGBB) as the toolkit takes it.
inline QColor ToQColor(Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

class PainterDevice : public Device {
 public:
  // The painter stays owned by the caller and must outlive the device; its state is set to
  // that of a fresh device context.
  explicit PainterDevice(QPainter& painter);
  ~PainterDevice() override;

  // Printers, PDFs and scaled pictures draw hatches and tiles this many times larger, so they
  // keep the size they have on screen instead of turning into grey at the printer's
  // resolution; the dots of dotted lines grow as thick pens do, Trunc(scale) pixels each.
  void SetPatternScale(double scale);

  // Everything after this is drawn only inside `area` (device pixels, one box or several;
  // nothing when it is empty), each pixel there as it would be without the clip.
  void SetClipArea(const QRegion& area);
  // The clip area of one box, taken either way round; a null box draws everywhere again.
  void SetClipBox(const QRect& box);

  // Draws what is still held back (LineTo runs are joined into one polyline).
  void Flush();

  // From now on the device keeps the boxes (in device pixels, clipped to nothing) of the
  // shapes it fills with a hatch or a tile that is not one colour: the only pixels that depend
  // on where the device origin is. For a picture that is later moved; no other drawing pays.
  void RecordPatternFills() { recordsPatternFills_ = true; }
  const std::vector<QRect>& PatternFills() const { return patternFills_; }

  void SelectPen(const PenSpec& pen) override;
  void SelectBrush(const BrushSpec& brush) override;
  void SelectFont(const FontSpec& font) override;
  void SetBackMode(BackMode mode) override;
  void SetBackColour(Rgb colour) override;
  void SetTextColour(Rgb colour) override;
  void SetTextAlign(TextAlign align) override;
  void SetFillMode(FillMode mode) override;
  void SetRasterOp(RasterOp op) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(const DevicePoint* points, int count) override;
  void Polyline(const DevicePoint* points, int count) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) override;
  TextSize GetTextExtent(const std::string& sjis) override;

  // The toolkit font a FontSpec stands for (pixel sizes, configured face).
  static QFont ToQFont(const FontSpec& font);

 private:
  struct CachedBrush {
    BrushSpec spec;
    BackMode mode;
    Rgb back;
    QBrush brush;
  };

  // Runs of lines go straight into an image target when the pen allows; else the toolkit
  // draws them (StrokeFast answers false).
  bool CanStrokeFast() const;
  RasterStroker::Style FastStyle() const;
  // Pixels of each dot and each gap of a dotted line.
  int DotLength() const;
  // Smoothing is on and the pen is a one-pixel line: drawn through the pixel centres, half a
  // pixel right of and below whole coordinates, so it stays one pixel wide where it was.
  bool SmoothsThinLine() const;
  // Draws the stroke of `draw` moved half a pixel right and down, without a fill.
  void StrokeThroughPixelCentres(const std::function<void()>& draw);
  // `reach` (ReachOf the points) is needed only under a clip area.
  bool StrokeFast(const QPoint* points, int count, bool closed, const QRect& reach);
  void ApplyPen();
  void ApplyBrush();
  // Inverting a filled and outlined shape must touch each pixel once, as one raster operation
  // does: the shape is drawn into a scratch image (outline over fill), then inverted onto the
  // target pixel by pixel. `draw` gets the scratch device and the scratch's place in the target.
  bool InvertsFilledShape() const;
  void InvertOnce(QRect box, const std::function<void(PainterDevice&, QPoint)>& draw);
  // Hatches and tiles on a target that stores drawings: see painter_device_tile_lines.h.
  bool FillsWithTileLines() const;
  void FillTiles(const QPainterPath& shape);
  const QFontMetrics& Metrics();
  // The points as the toolkit takes them; on a PDF page a point inside a straight run (the same
  // direction on both sides) is left out, which changes no pixel and keeps the page stream short.
  const QPoint* Convert(const DevicePoint* points, int& count);
  // Whether the brush fills with a hatch or a tile of two colours.
  bool FillsInPhase() const;
  // Whether the next filled shape goes into PatternFills (recording, and the brush in phase).
  bool NotesPatternFill() const { return recordsPatternFills_ && FillsInPhase(); }
  // Adds the reach of a shape to PatternFills when it reaches the clip area.
  void NotePatternFill(const QRect& reach);
  // The box a shape through these points covers with the pen's reach (and a margin).
  QRect ReachOf(const QPoint* points, int count) const;
  // The reach of a run of points where a clip area needs it, else a null box.
  QRect ClipReachOf(const QPoint* points, int count) const;
  // Whether a shape of this reach lies wholly outside the clip area (never without one).
  bool OutsideClipArea(const QRect& reach) const;

  QPainter& painter_;
  QImage* image_ = nullptr;  // the target when it is an image
  bool notXor_ = false;
  bool tileLines_ = false;  // the target is not an image: hatches and tiles are drawn as lines
  bool pdf_ = false;        // the target is a PDF page
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  QFont qfont_;
  std::optional<QFontMetrics> metrics_;
  BackMode mode_ = BackMode::Opaque;
  Rgb back_ = 0xFFFFFF;
  Rgb text_ = 0x000000;
  TextAlign align_ = TextAlign::LeftTop;
  Qt::FillRule fill_ = Qt::OddEvenFill;
  double patternScale_ = 1.0;
  // Set by SetClipArea: the painter's clip is the union of these disjoint boxes.
  bool clipped_ = false;
  std::vector<QRect> clipBoxes_;
  QRect clipBounds_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
  QPoint current_;
  std::vector<QPoint> run_;  // pending LineTo run, starting at its MoveTo point
  std::vector<QPoint> buffer_;
  std::vector<CachedBrush> brushes_;
  bool recordsPatternFills_ = false;
  std::vector<QRect> patternFills_;
};

}  // namespace platform
