// Scrolls a full ledger from the first row to the last in the desktop grid
// (offscreen unless a display is named), one step at a time, and times each
// step: moving the top row, the view catching up and the synchronous repaint.
//
//   bench_qt_grid [ROWS_PER_STEP]   (default 1: every row is a top row once)
//
// It prints the mean, median, 99th percentile and slowest repaint, each
// repaint's own CPU time and how many repaints over 16 ms (one frame at
// 60 Hz) the thread was switched out in, telling a slow repaint from one that
// waited; set BENCH_QT_GRID_SLOWEST to list the ten slowest. It scrolls twice:
// as the program paints, and with Qt's own default of paint-helper threads.
// The figures are for reading, so the exit status is 0 unless the grid cannot
// be set up.
#include <sys/resource.h>

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/dialog.h"
#include "platform/core/library_control.h"
#include "platform/core/resources.h"
#include "platform/qt/desktop_host.h"

using namespace platform;

namespace {

constexpr int kLedgerDialog = 300;
constexpr int kRows = 16384;

void registerLedgerDialog() {
    DialogResource d;
    d.caption = "Ledger";
    d.style |= style::Visible;
    d.place = {0, 0, 560, 360};  // dialog units: about 1000 by 650 pixels of grid
    d.controls = {ControlResource::of(ControlKind::Library, 101, "", {0, 0, 560, 360},
                                      style::Visible | style::Child | style::TabStop,
                                      "VTSS.VBX;SSView;Ledger101")};
    resources().addDialog(kLedgerDialog, d);
}

// A year of bookings in every row of the sheet: dates, texts, codes and
// amounts in currency format, a bold heading with borders and a shaded
// amount column.
void fillLedger(engine::SSHandle h) {
    using namespace engine;
    const char* heads[] = {"Date", "Description", "Code", "Debit", "Credit", "Balance"};
    for (int c = 0; c < 6; ++c) SSSETENTRYRC(h, 1, int16_t(c + 1), heads[c]);
    SSSETSELECTION(h, 1, 1, 1, 6);
    SSSETFONT(h, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
    SSSETSELBACKCOLOR(h, 0x00E0E0E0);
    SSSETBORDER(h, 2, 0, 1, 0, 0, 0);
    const char* texts[] = {"Telephone",       "Printer paper", "Rent for the shop", "Postage",
                           "Computer repair", "Fuel",          "Insurance"};
    const char* codes[] = {"e=tele", "e=office", "e=rent", "e=post", "a=5yr", "e=car", "e=ins"};
    char buffer[32];
    for (int r = 2; r <= kRows; ++r) {
        const int i = r % 7;
        std::snprintf(buffer, sizeof buffer, "%d/%d/1996", 1 + r % 12, 1 + r % 28);
        SSSETENTRYRC(h, int16_t(r), 1, buffer);
        SSSETENTRYRC(h, int16_t(r), 2, texts[i]);
        SSSETENTRYRC(h, int16_t(r), 3, codes[i]);
        std::snprintf(buffer, sizeof buffer, "%d.%02d", 10 + (r * 37) % 900, r % 100);
        SSSETENTRYRC(h, int16_t(r), int16_t(r % 3 ? 4 : 5), buffer);
        std::snprintf(buffer, sizeof buffer, "=F%d+E%d-D%d", r - 1, r, r);
        SSSETENTRYRC(h, int16_t(r), 6, r == 2 ? "=E2-D2" : buffer);
    }
    SSSETSELECTION(h, 2, 4, kRows, 6);
    SSFORMATCURRENCY2(h);
    SSSETSELECTION(h, 2, 6, kRows, 6);
    SSSETSELBACKCOLOR(h, 0x00F4F0E8);
    SSSETCOLWIDTH(h, 2, 2, 22 * 256, 0);
    SSSETCOLWIDTH(h, 4, 6, 13 * 256, 0);
    SSSETACTIVECELL(h, 1, 1);
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long switchesOfThread() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nivcsw + u.ru_nvcsw;
}

double percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    std::size_t at = std::size_t(p * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// Scrolls from the first row to the last, timing each repaint; prints the
// figures and says whether every repaint stayed under 16 ms.
bool scroll(TVbxControl& control, QWidget& grid, int step) {
    std::vector<double> ms, cpu;
    std::vector<bool> switched;
    using Clock = std::chrono::steady_clock;
    for (int top = 1; top <= kRows; top += step) {
        const long switches = switchesOfThread();
        const double cpuStart = threadCpuMs();
        const auto start = Clock::now();
        control.SetProp("TopRow", long(top));
        grid.repaint();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(threadCpuMs() - cpuStart);
        switched.push_back(switchesOfThread() != switches);
    }
    if (std::getenv("BENCH_QT_GRID_SLOWEST")) {
        std::vector<std::size_t> order(ms.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](auto a, auto b) { return ms[a] > ms[b]; });
        for (std::size_t i = 0; i < std::min<std::size_t>(10, order.size()); ++i)
            std::printf("    slow: top row %zu, %.3f ms (CPU %.3f ms%s)\n", 1 + order[i] * step,
                        ms[order[i]], cpu[order[i]], switched[order[i]] ? ", switched out" : "");
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::size_t over = 0, overSwitched = 0;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        if (ms[i] < 16.0) continue;
        ++over;
        if (switched[i]) ++overSwitched;
    }
    std::printf("  mean %.3f ms   p50 %.3f ms   p99 %.3f ms   max %.3f ms\n", mean,
                percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back());
    std::printf("  own CPU time: mean %.3f ms   max %.3f ms\n",
                std::accumulate(cpu.begin(), cpu.end(), 0.0) / double(cpu.size()),
                *std::max_element(cpu.begin(), cpu.end()));
    std::printf("  repaints over 16 ms: %zu (the thread switched out in %zu of them)\n", over,
                overSwitched);
    return over == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int step = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    qt::DesktopHost host;
    installHost(&host);
    engine::view::RegisterSheetControls();
    registerLedgerDialog();

    {
        TDialog dialog(nullptr, kLedgerDialog);
        if (!dialog.Create()) {
            std::fprintf(stderr, "bench_qt_grid: the ledger window could not be made\n");
            installHost(nullptr);
            return 1;
        }
        auto* control = static_cast<TVbxControl*>(dialog.GetDlgItem(101));
        QWidget* grid = control ? host.views().widget(control->GetHandle()) : nullptr;
        long sheet = 0;
        if (!grid || !control->GetProp("SS", sheet) || !sheet) {
            std::fprintf(stderr, "bench_qt_grid: the ledger has no grid view\n");
            installHost(nullptr);
            return 1;
        }
        fillLedger(engine::SSHandle(sheet));
        QApplication::processEvents();

        const int defaultThreads = QThread::idealThreadCount();
        const int programThreads = QThreadPool::globalInstance()->maxThreadCount();
        std::printf("bench_qt_grid: %d repaints of a %dx%d grid, rows 1 to %d by %d\n",
                    (kRows + step - 1) / step, grid->width(), grid->height(), kRows, step);
        std::printf("as the program paints (Qt's paint helpers on %d pool thread%s):\n",
                    programThreads, programThreads == 1 ? "" : "s");
        const bool met = scroll(*control, *grid, step);
        QThreadPool::globalInstance()->setMaxThreadCount(defaultThreads);
        std::printf("for comparison, Qt's default (%d pool threads):\n", defaultThreads);
        scroll(*control, *grid, step);
        std::printf("goal: every repaint under 16 ms, as the program paints: %s\n",
                    met ? "met" : "NOT met");
        dialog.Destroy();
    }
    installHost(nullptr);
    return 0;
}
