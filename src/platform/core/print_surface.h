#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Drawing printed pages without knowing who puts them on paper. The engine
// lays out pages and draws them on a PrintSurface; a backend (the desktop's
// printer and PDF writer, or a recording for tests) makes surfaces.
//
// Coordinates are points (1/72 inch) from the top-left corner of the paper,
// y growing downward, whatever the margins: the margins in PrintJob are told
// so that a backend can set up its page, never to shift what is drawn.
//
// A job runs begin, then for each page after the first newPage, then end.
// begin and end report failure (a file that cannot be written, a printer
// that refuses the job) as false with errorText(); after a failed begin
// nothing else is called. Texts are UTF-8.
namespace platform {

// Colours are 0x00BBGGRR.
using PrintColor = std::uint32_t;

struct PrintFont {
    std::string face = "Arial";
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    PrintColor color = 0;
    bool operator==(const PrintFont&) const = default;
};

enum class PrintHAlign : std::uint8_t { Left, Center, Right };
enum class PrintVAlign : std::uint8_t { Top, Center, Bottom };

// A text run placed in a box: aligned inside it, and cut at its edges when
// clip is set (else it may run past them, as a long text into empty
// neighbours). wrap breaks it into lines at spaces to the box's width.
struct PrintTextLayout {
    PrintHAlign hAlign = PrintHAlign::Left;
    PrintVAlign vAlign = PrintVAlign::Bottom;
    bool clip = true;
    bool wrap = false;
    bool operator==(const PrintTextLayout&) const = default;
};

enum class PrintLineStyle : std::uint8_t { Solid, Dashed, Dotted, Double };

struct PrintPen {
    double width = 0.5;  // points; a Double line spans this width in all
    PrintColor color = 0;
    PrintLineStyle style = PrintLineStyle::Solid;
    bool operator==(const PrintPen&) const = default;
};

struct PrintBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const PrintBox&) const = default;
};

struct PrintTextMetrics {
    double ascent = 0;   // points above the baseline
    double descent = 0;  // points below it
    double height() const { return ascent + descent; }
};

enum class PrintOutput : std::uint8_t {
    PdfFile,  // write pdfPath
    Printer,  // a system printer: printerName, or the default when empty
};

struct PrintJob {
    std::string title;  // the document's name in the printer queue / PDF
    PrintOutput output = PrintOutput::PdfFile;
    std::string pdfPath;
    std::string printerName;
    // Copies the job holds, for the printer queue's information only: the
    // engine draws every copy's pages itself, so a backend never repeats them.
    int copies = 1;
    double pageWidth = 612;  // paper size as printed (landscape: already swapped)
    double pageHeight = 792;
    double marginLeft = 54;
    double marginTop = 72;
    double marginRight = 54;
    double marginBottom = 72;
};

class PrintSurface {
  public:
    virtual ~PrintSurface() = default;

    virtual bool begin(const PrintJob& job) = 0;
    virtual bool newPage() = 0;
    virtual void drawText(const PrintBox& box, std::string_view text, const PrintFont& font,
                          const PrintTextLayout& layout) = 0;
    // A straight line between two points.
    virtual void drawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) = 0;
    virtual void fillRect(const PrintBox& box, PrintColor color) = 0;
    // Finishes the job: the file is complete or the job is with the printer.
    virtual bool end() = 0;

    // Width of a one-line text in points, and the font's line metrics.
    virtual double textWidth(std::string_view text, const PrintFont& font) = 0;
    virtual PrintTextMetrics textMetrics(const PrintFont& font) = 0;

    // Why the last begin or end failed.
    virtual std::string errorText() const { return {}; }
    // Whether the last begin failed because the system has no printer set up.
    virtual bool noPrinterSetUp() const { return false; }
};

struct PrinterInfo {
    std::string name;
    bool isDefault = false;
};

// Makes surfaces and knows the system's printers.
class PrintBackend {
  public:
    virtual ~PrintBackend() = default;
    virtual std::unique_ptr<PrintSurface> createSurface() = 0;
    // The system printers; empty when printing goes to PDF files only.
    virtual std::vector<PrinterInfo> printers() { return {}; }
};

namespace detail {
inline PrintBackend*& printBackendSlot() {
    static PrintBackend* backend = nullptr;
    return backend;
}
}  // namespace detail

// The installed backend, or nullptr when nothing can print. The backend must
// outlive its installation; installPrintBackend(nullptr) removes it.
inline PrintBackend* currentPrintBackend() {
    return detail::printBackendSlot();
}
inline void installPrintBackend(PrintBackend* backend) {
    detail::printBackendSlot() = backend;
}

// Under the script host, PDF files are written into the folder named by the
// environment variable VELM_PRINT_DIR (the script host sets it from the
// script); print jobs then always go to a PDF file there.
inline constexpr const char* kPrintFolderVariable = "VELM_PRINT_DIR";

// A surface that keeps every call, for tests. Text widths are estimated:
// half the point size a character (0.55 bold), ascent 0.8 and descent 0.2 of
// the point size.
class RecordingSurface : public PrintSurface {
  public:
    struct Begin {
        PrintJob job;
    };
    struct NewPage {};
    struct Text {
        PrintBox box;
        std::string text;
        PrintFont font;
        PrintTextLayout layout;
    };
    struct Line {
        double x1, y1, x2, y2;
        PrintPen pen;
    };
    struct Fill {
        PrintBox box;
        PrintColor color;
    };
    struct End {};
    using Call = std::variant<Begin, NewPage, Text, Line, Fill, End>;

    std::vector<Call> calls;
    bool failBegin = false;  // set to make begin fail
    bool failEnd = false;    // set to make end fail

    bool begin(const PrintJob& job) override {
        if (failBegin) return false;
        calls.emplace_back(std::in_place_type<Begin>, job);
        return true;
    }
    bool newPage() override {
        calls.emplace_back(std::in_place_type<NewPage>);
        return true;
    }
    void drawText(const PrintBox& box, std::string_view text, const PrintFont& font,
                  const PrintTextLayout& layout) override {
        calls.emplace_back(std::in_place_type<Text>, box, std::string(text), font, layout);
    }
    void drawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) override {
        calls.emplace_back(std::in_place_type<Line>, x1, y1, x2, y2, pen);
    }
    void fillRect(const PrintBox& box, PrintColor color) override {
        calls.emplace_back(std::in_place_type<Fill>, box, color);
    }
    bool end() override {
        if (failEnd) return false;
        calls.emplace_back(std::in_place_type<End>);
        return true;
    }
    double textWidth(std::string_view text, const PrintFont& font) override {
        double chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 characters, not bytes
        return chars * font.pointSize * (font.bold ? 0.55 : 0.5);
    }
    PrintTextMetrics textMetrics(const PrintFont& font) override {
        return {font.pointSize * 0.8, font.pointSize * 0.2};
    }
    std::string errorText() const override {
        return failBegin || failEnd ? "recording surface told to fail" : "";
    }

    // The job begun, or nullptr before begin.
    const PrintJob* job() const {
        for (const Call& call : calls)
            if (auto* b = std::get_if<Begin>(&call)) return &b->job;
        return nullptr;
    }
    // Pages drawn: one after begin, plus one per newPage.
    int pageCount() const {
        if (!job()) return 0;
        return 1 + int(std::count_if(calls.begin(), calls.end(), [](const Call& c) {
                   return std::holds_alternative<NewPage>(c);
               }));
    }
    // The texts of one page (1-based), in drawing order.
    std::vector<Text> textsOnPage(int page) const {
        std::vector<Text> texts;
        int current = 0;
        for (const Call& call : calls) {
            if (std::holds_alternative<Begin>(call) || std::holds_alternative<NewPage>(call))
                ++current;
            else if (auto* t = std::get_if<Text>(&call); t && current == page)
                texts.push_back(*t);
        }
        return texts;
    }
};

// A backend whose surfaces record into surfaces it keeps, so a test reads
// them after the job is over.
class RecordingBackend : public PrintBackend {
  public:
    std::vector<std::unique_ptr<RecordingSurface>> recordings;  // one per surface made
    std::vector<PrinterInfo> systemPrinters;
    bool failBegin = false;

    std::unique_ptr<PrintSurface> createSurface() override {
        recordings.push_back(std::make_unique<RecordingSurface>());
        recordings.back()->failBegin = failBegin;
        return std::make_unique<Handle>(*recordings.back());
    }
    std::vector<PrinterInfo> printers() override { return systemPrinters; }
    RecordingSurface* last() const {
        return recordings.empty() ? nullptr : recordings.back().get();
    }

  private:
    struct Handle : PrintSurface {
        explicit Handle(RecordingSurface& to) : to(to) {}
        RecordingSurface& to;
        bool begin(const PrintJob& job) override { return to.begin(job); }
        bool newPage() override { return to.newPage(); }
        void drawText(const PrintBox& b, std::string_view t, const PrintFont& f,
                      const PrintTextLayout& l) override {
            to.drawText(b, t, f, l);
        }
        void drawLine(double x1, double y1, double x2, double y2, const PrintPen& p) override {
            to.drawLine(x1, y1, x2, y2, p);
        }
        void fillRect(const PrintBox& b, PrintColor c) override { to.fillRect(b, c); }
        bool end() override { return to.end(); }
        double textWidth(std::string_view t, const PrintFont& f) override {
            return to.textWidth(t, f);
        }
        PrintTextMetrics textMetrics(const PrintFont& f) override { return to.textMetrics(f); }
        std::string errorText() const override { return to.errorText(); }
    };
};

}  // namespace platform
