#pragma once
// What the map and data prints need of a printer: the page in printer dots, its resolution,
// a canvas and the job's steps. The printer (or PDF) job implements it; tests record.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/device.h"

namespace frame {

// The resolution of the PDF printer, from the window and from the command line alike: a
// print scale (printer dots per map pixel) gives one size on paper.
constexpr int PdfDotsPerInch = 600;

struct PageMetrics {
  std::int32_t dotsPerInch = 0;
  std::int32_t width = 0;  // the whole sheet, in dots
  std::int32_t height = 0;
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual PageMetrics Page() const = 0;
  // Starts the job; false with the reason (Shift-JIS) in *error.
  virtual bool Begin(std::string* error) = 0;
  // The canvas of the current page, in printer dots from the sheet's top left corner.
  virtual platform::Device& Canvas() = 0;
  // Hatches and tiles drawn this many times larger than on screen.
  virtual void SetPatternScale(double scale) = 0;
  virtual bool NewPage(std::string* error) = 0;
  // Ends the job without printing anything of it.
  virtual void Abort() = 0;
  // Ends the job so that it is printed; false with the reason in *error.
  virtual bool End(std::string* error) = 0;
};

// Answers whether the abort button was pressed since the last question (and forgets it).
using AbortCheck = std::function<bool()>;

enum class PrintOutcome { Printed, Aborted, Failed };

// The margins in dots: D = dots per inch × 100 div 254 dots per centimetre, D × mm div 10.
struct MarginDots {
  std::int32_t left = 0, right = 0, top = 0, bottom = 0;
};
MarginDots MarginsInDots(std::int32_t dotsPerInch, const std::array<std::int16_t, 4>& mm);

// Whether the margins leave a printable area on the page.
bool LeavesPrintableArea(const PageMetrics& page, const MarginDots& margins);

}  // namespace frame
