/*
 * Holds the chart on screen and carries out what the menu and the lines on standard input ask for.
 * Both lead to the same methods: a paste goes through showCells, which has the text read, keeps
 * the result in data_ and calls redraw. Changing the kind redraws from the same data_. With a save
 * path set, outcomes are reported through the finished signal instead of message boxes, so nothing
 * waits for a user.
 */
#include "chart_window.h"

#include <unistd.h>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>

namespace {

// The usage text in chart_main.cpp spells out both numbers and must agree with them.
constexpr int kNewChart = 24331;
constexpr int kPasteCells = 24324;

}  // namespace

std::string clipboardText() {
    const char* shared = std::getenv("VELM_CLIPBOARD_FILE");
    if (shared && *shared) {
        QFile file(QString::fromLocal8Bit(shared));
        // An unreadable file gives empty text; the desktop's clipboard is not tried instead.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }
    return QGuiApplication::clipboard()->text().toStdString();
}

ChartWindow::ChartWindow(chart::Kind kind, QString savePath, int width, int height)
    : kind_(kind), savePath_(std::move(savePath)), width_(width), height_(height) {
    setWindowTitle("VELM Chart");
    // The view has a chart from the start, which redraw relies on when it replaces and deletes the
    // old one.
    view_ = new QChartView(chart::drawChart(nullptr, kind_));
    view_->setRenderHint(QPainter::Antialiasing);
    setCentralWidget(view_);
    resize(width_, height_);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Paste", QKeySequence::Paste, this, [this] { pasteCells(); });
    file->addAction("&Save As...", QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction("&New", QKeySequence::New, this, [this] { newChart(); });
    file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });
    QMenu* type = menuBar()->addMenu("&Chart");
    type->addAction("&Bar", this, [this] { setKind(chart::Kind::Bar); });
    type->addAction("&Line", this, [this] { setKind(chart::Kind::Line); });
}

void ChartWindow::listenToInput() {
    // Input is read from within the event loop, so waiting for a command doesn't block the window.
    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, [this] { readInput(); });
}

void ChartWindow::readInput() {
    // Once the end of the input has switched the notifier off, a late activation does nothing.
    if (!input_->isEnabled()) return;
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // The program that started us is done sending; the chart stays.
        input_->setEnabled(false);
        // The last command may come without a line end.
        if (!pending_.empty()) runCommand(QString::fromStdString(pending_));
        pending_.clear();
        if (!savePath_.isEmpty()) {
            std::fprintf(stderr, "velm-chart: no cells were pasted, nothing saved\n");
            emit finished(3);
        }
        return;
    }
    pending_.append(buffer, size_t(n));
    size_t end;
    // A read can end in the middle of a line: "new\npas" runs "new" and keeps "pas" until "te\n"
    // arrives.
    while ((end = pending_.find('\n')) != std::string::npos) {
        const QString line = QString::fromStdString(pending_.substr(0, end)).trimmed();
        // Taken out before it runs, because a command can open a message box, whose own event loop
        // may call readInput again; the line would then run twice.
        pending_.erase(0, end + 1);
        if (!line.isEmpty() && !runCommand(line))
            std::fprintf(stderr, "velm-chart: unknown command \"%s\"\n", qPrintable(line));
    }
}

// True means the command was known, not that it worked: a refused paste still returns true. Only
// the first word is put in lower case, so "SAVE My Chart.png" saves to "My Chart.png"; "save"
// without a name is unknown.
bool ChartWindow::runCommand(const QString& line) {
    const QString word = line.section(' ', 0, 0).toLower();
    const QString rest = line.section(' ', 1).trimmed();
    if (word == QString::number(kNewChart) || word == "new")
        newChart();
    else if (word == QString::number(kPasteCells) || word == "paste")
        pasteCells();
    else if (word == "bar")
        setKind(chart::Kind::Bar);
    else if (word == "line")
        setKind(chart::Kind::Line);
    else if (word == "save" && !rest.isEmpty())
        saveTo(rest);
    else if (word == "quit")
        emit finished(0);
    else
        return false;
    return true;
}

void ChartWindow::newChart() {
    data_.reset();
    redraw();
}

void ChartWindow::setKind(chart::Kind kind) {
    kind_ = kind;
    redraw();
}

void ChartWindow::pasteCells() {
    showCells(clipboardText());
}

bool ChartWindow::showCells(const std::string& text) {
    std::string why;
    std::optional<chart::ChartData> data = chart::readCells(text, &why);
    // Refused cells leave data_ and the chart on screen as they were.
    if (!data) {
        refuse(QString::fromStdString(why));
        return false;
    }
    data_ = std::move(data);
    redraw();
    if (!savePath_.isEmpty()) emit finished(saveTo(savePath_) ? 0 : 1);
    return true;
}

void ChartWindow::redraw() {
    // setChart hands the previous chart back to the caller, so it is deleted here, after the new
    // one has taken its place.
    QChart* old = view_->chart();
    view_->setChart(chart::drawChart(data_ ? &*data_ : nullptr, kind_));
    delete old;
}

// Saves at the size given to the constructor, however the window has been resized since. Without
// data the empty chart is saved.
bool ChartWindow::saveTo(const QString& path) {
    QString why;
    if (chart::saveChart(data_ ? &*data_ : nullptr, kind_, path, width_, height_, &why))
        return true;
    refuse("The chart was not saved: " + why);
    return false;
}

void ChartWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(this, "Save Chart", "chart.png",
                                                      "Pictures (*.png);;PDF (*.pdf)");
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty()) saveTo(path);
}

void ChartWindow::refuse(const QString& message) {
    std::fprintf(stderr, "velm-chart: %s\n", qPrintable(message));
    // No message box here, since it would wait for an answer in a run that may have no window.
    if (!savePath_.isEmpty()) {
        emit finished(2);
        return;
    }
    QMessageBox::warning(this, "VELM Chart", message);
}
