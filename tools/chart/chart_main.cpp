// velm-chart: draws cells copied from VELM as a bar or line chart.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chart_window.h"

namespace {

// Printed for --help and after each usage error. The commands and numbers named here are matched
// in ChartWindow::runCommand, and the exit statuses are those passed to finished() or returned by
// main, so a change there needs one here.
const char* kUsage =
    "Usage: velm-chart [--type bar|line] [--input FILE] [--save FILE.png|FILE.pdf]\n"
    "                  [--size WIDTHxHEIGHT] [--help]\n"
    "\n"
    "Draws a block of cells as a bar or line chart. The cells are tab-separated\n"
    "text, one row a line, as VELM copies them: a first row of headings names the\n"
    "series, a first column of text labels the bars; each other column of numbers\n"
    "is a series.\n"
    "\n"
    "  --type bar|line   the kind of chart (bar)\n"
    "  --input FILE      draw the cells in FILE at once, instead of pasting them\n"
    "  --save FILE       save the chart drawn as PNG or PDF (by the name) and end,\n"
    "                    without a window; $VELM_CHART_SAVE does the same\n"
    "  --size WxH        the chart's size in pixels (800x600)\n"
    "  --help            this text\n"
    "\n"
    "Commands on standard input, one a line (VELM sends the first two):\n"
    "  24331 or new      a new, empty chart\n"
    "  24324 or paste    paste the clipboard's cells and draw them\n"
    "  bar, line         change the kind of chart\n"
    "  save FILE         save the chart as PNG or PDF\n"
    "  quit              end the program\n"
    "\n"
    "The clipboard is the desktop's; when $VELM_CLIPBOARD_FILE names a file\n"
    "(VELM writes what it copies there too), its text is the clipboard.\n"
    "Exit status: 0 done, 1 the chart could not be saved, 2 the cells could not\n"
    "be charted or the command line is wrong, 3 no cells came before the input ended.\n";

// Returns the exit status for a wrong command line, so that main can return the call itself.
int usageError(const std::string& why) {
    std::fprintf(stderr, "velm-chart: %s\n\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

// The options choose between three ways to run. With --input and a save path the chart is drawn,
// saved and the program ends. With a save path alone it waits, without a window, for cells pasted
// by a command. Without a save path the window opens, already filled if --input was given, and
// takes commands as well.
int main(int argc, char** argv) {
    chart::Kind kind = chart::Kind::Bar;
    QString input, save;
    // Only a default, since a later --save replaces it; an empty variable counts as unset.
    if (const char* env = std::getenv("VELM_CHART_SAVE"); env && *env)
        save = QString::fromLocal8Bit(env);
    int width = 800, height = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps `i` past the value, so the loop doesn't read it as an option. Gives nullptr when
        // the option comes last.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--type") {
            const char* v = value();
            if (v && !std::strcmp(v, "bar"))
                kind = chart::Kind::Bar;
            else if (v && !std::strcmp(v, "line"))
                kind = chart::Kind::Line;
            else
                return usageError("--type takes bar or line");
        } else if (arg == "--input") {
            const char* v = value();
            if (!v) return usageError("--input needs a file");
            input = QString::fromLocal8Bit(v);
        } else if (arg == "--save") {
            const char* v = value();
            if (!v) return usageError("--save needs a file");
            save = QString::fromLocal8Bit(v);
        } else if (arg == "--size") {
            // Both numbers must be read: "800" yields one and is refused, "800x600" yields two and
            // then has to pass the limits.
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &width, &height) != 2 || width < 100 ||
                height < 100 || width > 8000 || height > 8000)
                return usageError("--size takes WIDTHxHEIGHT, each 100 to 8000");
        } else {
            return usageError("unknown option " + arg);
        }
    }

    // Made only after the options are read, so --help and usage errors need no desktop.
    QApplication app(argc, argv);
    ChartWindow window(kind, save, width, height);
    // showCells below can emit finished before exec() runs, when exit() would have no event loop
    // to end. The queued connection holds the status back until the loop is running.
    QObject::connect(
        &window, &ChartWindow::finished, &app, [&](int status) { app.exit(status); },
        Qt::QueuedConnection);
    if (!input.isEmpty()) {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velm-chart: cannot read %s\n", qPrintable(input));
            return 2;
        }
        const std::string cells = file.readAll().toStdString();
        // Saved or refused, the cells lead to finished, which ends exec(). Standard input isn't
        // read in this case.
        if (!save.isEmpty()) {
            window.showCells(cells);  // saves and finishes
            return app.exec();
        }
        window.showCells(cells);
    }
    // With a save path no window appears; pasted cells end the program, or the end of the input
    // does, with status 3.
    if (save.isEmpty()) window.show();
    window.listenToInput();
    return app.exec();
}
