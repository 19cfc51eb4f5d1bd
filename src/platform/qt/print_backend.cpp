#include "platform/qt/print_backend.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/dialog_units.h"

namespace platform::qt {

namespace {

QColor colorOf(PrintColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont fontOf(const PrintFont& f) {
    QFont font = resourceFont(QString::fromStdString(f.face), 10);
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 10);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A device of 72 dots per inch: its pixels are points, for measuring.
const QImage& pointDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

class QtPrintSurface : public PrintSurface {
  public:
    bool begin(const PrintJob& job) override {
        job_ = job;
        const QPageSize size(QSizeF(job.pageWidth, job.pageHeight), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        QPagedPaintDevice* device = nullptr;
        if (job.output == PrintOutput::PdfFile) {
            if (job.pdfPath.empty()) return fail("no PDF file was named");
            pdf_ = std::make_unique<QPdfWriter>(QString::fromStdString(job.pdfPath));
            pdf_->setTitle(QString::fromStdString(job.title));
            pdf_->setCreator(QStringLiteral("VELM"));
            pdf_->setResolution(720);
            device = pdf_.get();
        } else {
            if (job.printerName.empty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
                noPrinter_ = true;
                return fail("no printer is set up");
            }
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (!job.printerName.empty())
                printer_->setPrinterName(QString::fromStdString(job.printerName));
            const bool known =
                job.printerName.empty() || QPrinterInfo::availablePrinterNames().contains(
                                               QString::fromStdString(job.printerName));
            if (!known || !printer_->isValid()) {
                return fail(job.printerName.empty()
                                ? std::string("no printer is set up")
                                : "the printer \"" + job.printerName + "\" is not available");
            }
            printer_->setDocName(QString::fromStdString(job.title));
            printer_->setFullPage(true);
            printer_->setCopyCount(1);  // the engine draws every copy
            device = printer_.get();
        }
        device->setPageSize(size);
        device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        if (!painter_.begin(device)) {
            return fail(job.output == PrintOutput::PdfFile
                            ? "could not write " + job.pdfPath
                            : "the printer \"" + job.printerName + "\" refused the job");
        }
        scale_ = device->logicalDpiX() / 72.0;
        return true;
    }

    bool newPage() override {
        QPagedPaintDevice* device =
            pdf_ ? static_cast<QPagedPaintDevice*>(pdf_.get()) : printer_.get();
        return device && device->newPage();
    }

    void drawText(const PrintBox& box, std::string_view text, const PrintFont& font,
                  const PrintTextLayout& layout) override {
        painter_.save();
        painter_.setFont(fontOf(font));
        painter_.setPen(colorOf(font.color));
        QRectF rect = toDevice(box);
        int flags = 0;
        flags |= layout.hAlign == PrintHAlign::Center  ? Qt::AlignHCenter
                 : layout.hAlign == PrintHAlign::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft;
        flags |= layout.vAlign == PrintVAlign::Center ? Qt::AlignVCenter
                 : layout.vAlign == PrintVAlign::Top  ? Qt::AlignTop
                                                      : Qt::AlignBottom;
        if (layout.wrap) flags |= Qt::TextWordWrap;
        if (layout.clip)
            painter_.setClipRect(rect);
        else
            flags |= Qt::TextDontClip;
        painter_.drawText(rect, flags,
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        painter_.restore();
    }

    void drawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) override {
        QPen qpen(colorOf(pen.color));
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setStyle(pen.style == PrintLineStyle::Dashed   ? Qt::DashLine
                      : pen.style == PrintLineStyle::Dotted ? Qt::DotLine
                                                            : Qt::SolidLine);
        const QPointF a(x1 * scale_, y1 * scale_), b(x2 * scale_, y2 * scale_);
        if (pen.style != PrintLineStyle::Double) {
            qpen.setWidthF(pen.width * scale_);
            painter_.setPen(qpen);
            painter_.drawLine(a, b);
            return;
        }
        // Two strokes a third of the width each, with a third between them.
        qpen.setWidthF(pen.width * scale_ / 3);
        painter_.setPen(qpen);
        QLineF line(a, b);
        QPointF normal = QLineF(line.normalVector().unitVector()).p2() - line.p1();
        QPointF offset = normal * (pen.width * scale_ / 3);
        painter_.drawLine(a + offset, b + offset);
        painter_.drawLine(a - offset, b - offset);
    }

    void fillRect(const PrintBox& box, PrintColor color) override {
        painter_.fillRect(toDevice(box), colorOf(color));
    }

    bool end() override {
        if (!painter_.isActive()) return fail("the print job was not started");
        if (!painter_.end()) return fail("the print job could not be finished");
        if (pdf_) {
            pdf_.reset();  // writes the file out
            QFileInfo written(QString::fromStdString(job_.pdfPath));
            if (!written.exists() || written.size() == 0)
                return fail("could not write " + job_.pdfPath);
        }
        printer_.reset();
        return true;
    }

    double textWidth(std::string_view text, const PrintFont& font) override {
        QFontMetricsF metrics(fontOf(font), &pointDevice());
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

    PrintTextMetrics textMetrics(const PrintFont& font) override {
        QFontMetricsF metrics(fontOf(font), &pointDevice());
        return {metrics.ascent(), metrics.descent()};
    }

    std::string errorText() const override { return error_; }
    bool noPrinterSetUp() const override { return noPrinter_; }

  private:
    bool fail(std::string why) {
        error_ = std::move(why);
        if (painter_.isActive()) painter_.end();
        return false;
    }
    QRectF toDevice(const PrintBox& box) const {
        return QRectF(box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_);
    }

    PrintJob job_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double scale_ = 1;
    std::string error_;
    bool noPrinter_ = false;
};

}  // namespace

std::unique_ptr<PrintSurface> QtPrintBackend::createSurface() {
    return std::make_unique<QtPrintSurface>();
}

std::vector<PrinterInfo> QtPrintBackend::printers() {
    std::vector<PrinterInfo> out;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        out.push_back({name.toStdString(), name == defaultName});
    return out;
}

}  // namespace platform::qt
