/*
 * Prints pictures page by page through QPrinter. The constructor decides once, from
 * printerInstalled(), whether pages go to a PDF or to the default printer. In PDF mode one
 * QPainter stays open from the first page until finish(), and each later page starts with
 * newPage(). On a printer, each page opens and ends its own painter, and so its own job. The first
 * failure is kept in error_ and stops every later page.
 */
#include "printer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

// When this holds a value, printerInstalled() answers with it and never asks the system.
std::optional<bool>& installedForTests() {
  static std::optional<bool> v;
  return v;
}

constexpr double kTwipsPerInch = 1440.0;
constexpr double kMmPerInch = 25.4;

}  // namespace

void setPrinterInstalledForTests(std::optional<bool> installed) { installedForTests() = installed; }

bool PagePrinter::printerInstalled() {
  if (installedForTests()) return *installedForTests();
  return !QPrinterInfo::defaultPrinter().isNull();
}

PagePrinter::PagePrinter(const QString& pdfPath) : toPdf_(!printerInstalled()), pdfPath_(pdfPath) {
  if (toPdf_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath_);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                        QPageLayout::Millimeter));
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  printer_->setCreator(QStringLiteral("VrTes35"));
  printer_->setDocName(QStringLiteral("VrTes35"));
}

// An unfinished PDF still has its painter ended, so the file is closed out.
PagePrinter::~PagePrinter() {
  if (pdfPainter_ && pdfPainter_->isActive()) pdfPainter_->end();
}

int PagePrinter::printableWidthMm() const {
  return qRound(printer_->pageLayout().paintRect(QPageLayout::Millimeter).width());
}

double PagePrinter::pageWidthTwips() const {
  // Millimetres to twips: a paint rectangle 200 mm wide gives 200 / 25.4 * 1440, about 11339
  // twips.
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).width() / kMmPerInch * kTwipsPerInch;
}

double PagePrinter::pageHeightTwips() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).height() / kMmPerInch * kTwipsPerInch;
}

bool PagePrinter::fail(const QString& why) {
  // Only the first failure is kept, so error() names the cause rather than what followed from it.
  if (error_.isEmpty()) error_ = why;
  return false;
}

bool PagePrinter::printPage(const QImage& picture, const QRectF& twips) {
  if (failed()) return false;
  // Device dots per twip: at 1200 dpi k is 1200 / 1440, so a rectangle 1440 twips wide covers 1200
  // dots, one inch.
  const double k = printer_->resolution() / kTwipsPerInch;
  const QRectF destino(twips.x() * k, twips.y() * k, twips.width() * k, twips.height() * k);
  if (toPdf_) {
    // The first page begins the painter, which opens the file. Later pages must call newPage()
    // before drawing.
    if (!pdfPainter_) {
      pdfPainter_ = std::make_unique<QPainter>();
      if (!pdfPainter_->begin(printer_.get())) return fail(QStringLiteral("cannot open the PDF file ") + pdfPath_);
    } else if (!printer_->newPage()) {
      return fail(QStringLiteral("cannot start a new page of the PDF file"));
    }
    pdfPainter_->drawImage(destino, picture);
    ++pages_;
    return true;
  }
  // A printer: one job per page.
  QPainter p;
  if (!p.begin(printer_.get())) return fail(QStringLiteral("the printer cannot start a job"));
  p.drawImage(destino, picture);
  const bool ended = p.end();
  // The printer's state is checked as well as end(), since either may report the failure.
  if (!ended || printer_->printerState() == QPrinter::Error)
    return fail(QStringLiteral("the printer reported an error"));
  ++pages_;
  return true;
}

bool PagePrinter::finish() {
  // A printer, or a PDF with no page drawn, has nothing to close, so the result just reflects
  // earlier failures.
  if (!toPdf_ || !pdfPainter_) return !failed();
  const bool ended = pdfPainter_->end();
  pdfPainter_.reset();
  if (!ended || printer_->printerState() == QPrinter::Error)
    return fail(QStringLiteral("the PDF file could not be written: ") + pdfPath_);
  const QFileInfo f(pdfPath_);
  // A missing or empty file counts as a failure even when end() succeeded.
  if (!f.exists() || f.size() == 0) return fail(QStringLiteral("the PDF file was not written: ") + pdfPath_);
  return !failed();
}

}  // namespace platform
