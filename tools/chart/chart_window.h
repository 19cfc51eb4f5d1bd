#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>

#include "chart_data.h"
#include "chart_drawing.h"

class QChartView;
class QSocketNotifier;

// The chart program's window: a chart of the cells last pasted, its File
// menu (Paste, Save As, Bar, Line, Quit), and the commands read line by line
// from standard input (24331 a new chart, 24324 paste the clipboard's cells).
// With a save path, each chart drawn is saved there and the program ends.
class ChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    ChartWindow(chart::Kind kind, QString savePath, int width, int height);

    // Reads commands from standard input until it ends.
    void listenToInput();
    // Shows `data`, as a paste would; false with a message when refused.
    bool showCells(const std::string& text);
    void setKind(chart::Kind kind);
    void newChart();
    void pasteCells();
    bool saveTo(const QString& path);
    // Runs one command line; false for a line that is no command.
    bool runCommand(const QString& line);

  signals:
    void finished(int status);

  private:
    void readInput();
    void redraw();
    void refuse(const QString& message);
    void saveAs();

    chart::Kind kind_;
    QString savePath_;
    int width_, height_;
    std::optional<chart::ChartData> data_;
    QChartView* view_;
    QSocketNotifier* input_ = nullptr;
    std::string pending_;
};

// The text on the clipboard: the file named by $VELM_CLIPBOARD_FILE when it
// is set (a clipboard shared without a desktop), else the system clipboard's.
std::string clipboardText();
