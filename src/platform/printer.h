#pragma once
// The system printer, page by page. Each page is a picture drawn scaled into
// a rectangle given in twips of the printable area. With a printer installed
// every page goes to the default printer as a job of its own; with none, the
// pages of one print go into one PDF file, A4 with 5 mm margins.

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace platform {

class PagePrinter {
 public:
  // pdfPath is where the pages go when no printer is installed.
  explicit PagePrinter(const QString& pdfPath);
  ~PagePrinter();
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;

  // Whether a printer is installed (else pages go to the PDF file).
  static bool printerInstalled();
  bool toPdf() const { return toPdf_; }
  QString pdfPath() const { return pdfPath_; }

  // Width of the printable area in whole millimetres (the device's HORZSIZE).
  int printableWidthMm() const;
  // Size of the printable area in twips (1440 to the inch).
  double pageWidthTwips() const;
  double pageHeightTwips() const;

  // Draws the picture into the rectangle and ends the page; on a printer that
  // ends its job. False on a failure (error() says which); nothing is printed after one.
  bool printPage(const QImage& picture, const QRectF& twips);
  // Ends the PDF file, which then must exist and hold the pages. False on a failure.
  bool finish();
  bool failed() const { return !error_.isEmpty(); }
  // What failed, for the log; empty while nothing has.
  QString error() const { return error_; }

 private:
  bool fail(const QString& why);

  bool toPdf_;
  QString pdfPath_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> pdfPainter_;  // open for the whole PDF file
  int pages_ = 0;
  QString error_;
};

// Tests: whether to behave as if a printer were installed (nullopt: ask the system).
void setPrinterInstalledForTests(std::optional<bool> installed);

}  // namespace platform
