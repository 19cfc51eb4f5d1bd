// Replace All over a full ledger of 16384 rows by 6 columns (with its undo
// step), its Undo and Redo, the memory of the undo history, and Find Next
// from A1 to a match in the last cell, timed on the frame's own commands
// (a frame without a window; the end messages answer themselves).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/jss_copy.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/d_seek.h"
#include "commands/seek_find.h"
#include "engine/api/sheet_registry.h"
#include "engine/formula/cell_ref.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/host.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"
#include "resources/velm_resources.h"

namespace {

constexpr int kRows = engine::kMaxRows;
constexpr int kCols = 6;

// Answers every message box with OK and shows it on the output.
class BenchHost : public platform::Host {
  public:
    bool waitForInput(Wait) override { return false; }
    int messageBox(const platform::MessageBoxRequest& r) override {
        std::printf("  message \"%s\": %s\n", r.caption.c_str(), r.text.c_str());
        return platform::IDOK;
    }
    std::optional<std::string> inputDialog(const platform::InputDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> fileDialog(const platform::FileDialogRequest&) override {
        return std::nullopt;
    }
};

void fillLedger() {
    const char* texts[kCols] = {"1/15/1996", "Office rent paid", "e=rent", "450.25", "", "Rent"};
    char buffer[64];
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            const char* text = texts[c - 1];
            if (c == 5) {
                std::snprintf(buffer, sizeof buffer, "%d", r);
                text = buffer;
            }
            engine::SSSETENTRYRC(hview, std::int16_t(r), std::int16_t(c), text);
        }
    }
}

void seekFor(const char* search, const char* replacement, bool replacing) {
    std::snprintf(dsx.searchText, sizeof dsx.searchText, "%s", search);
    std::snprintf(dsx.replaceText, sizeof dsx.replaceText, "%s", replacement);
    dsx.replaceEnable = replacing ? 1 : 0;
    dsx.allOccurrences = 1;
    dsx.prompt = 0;
    dsx.fromStart = 1;
    engine::SSSETACTIVECELL(hview, 1, 1);
}

template <typename Step>
double millis(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::string shown(int row, int col) {
    char text[256] = "";
    engine::SSGETFORMATTEDTEXTRC(hview, std::int16_t(row), std::int16_t(col), text, sizeof text);
    return text;
}

}  // namespace

int main() {
    BenchHost host;
    platform::installHost(&host);
    RegisterVelmResources();
    auto* f = new SDIDecFrame(nullptr, "VELM - untitled", new platform::TWindow(nullptr));
    hview = engine::createSheet();
    // The undo copy's hidden view has no window here: give it a sheet, so
    // the replace's whole-sheet copy is timed too.
    f->undoCopy = new JssCopy(f, velm::kUndoCopyDialog);
    f->undoCopyHandle = engine::createSheet();
    fillLedger();
    std::printf("sheet: %d rows x %d columns, %d cells\n", kRows, kCols, kRows * kCols);

    seekFor("rent", "lease", true);
    // The undo step is made when the next change or Undo comes; it is timed here.
    const double replaceAll = millis([&] {
        CmSeekFindNext(*f, shellState());
        f->JUndoSettle();
    });
    std::printf(
        "Replace All \"rent\" -> \"lease\" (%d matching cells) with its undo step: %.1f ms (goal "
        "200 ms)\n",
        kRows * 3, replaceAll);
    std::printf("  check: B1 \"%s\", F%d \"%s\"\n", shown(1, 2).c_str(), kRows,
                shown(kRows, 6).c_str());
    std::int32_t steps = 0, bytes = 0;
    engine::SSGETUNDOSIZE(hview, &steps, &bytes);
    std::printf("  its undo step: %.1f MB (the sheet itself: %.1f MB)\n", bytes / 1048576.0,
                double(engine::sheetOf(hview)->memoryBytes()) / 1048576.0);
    const double undo = millis([&] { f->CmEditUndo(); });
    std::printf("Undo Replace All: %.1f ms, B1 \"%s\"\n", undo, shown(1, 2).c_str());
    const double redo = millis([&] { f->CmEditRedo(); });
    std::printf("Redo Replace All: %.1f ms, B1 \"%s\"\n", redo, shown(1, 2).c_str());

    // A hundred cell edits on the full sheet, each its own step.
    double marks = 0;
    for (int i = 1; i <= 100; ++i) {
        marks += millis([&] { f->JEditMark(SDIDecFrame::kTyping); });
        engine::SSSETENTRYRC(hview, std::int16_t(i * 100), 2, "typed");
    }
    f->JUndoSettle();
    std::int32_t before = bytes;
    engine::SSGETUNDOSIZE(hview, &steps, &bytes);
    std::printf(
        "100 cell edits: %d steps kept, %.1f KB more history (%.0f bytes an edit; goal: "
        "the cell, not the sheet), %.1f ms a mark\n",
        int(steps), (bytes - before) / 1024.0, (bytes - before) / 100.0, marks / 100);
    double undos = millis([&] {
        for (int i = 0; i < 100; ++i) f->CmEditUndo();
    });
    std::printf("  100 undos: %.1f ms each, B100 \"%s\"\n", undos / 100, shown(100, 2).c_str());

    engine::SSSETENTRYRC(hview, kRows, kCols, "needle");
    seekFor("needle", "", false);
    const double findNext = millis([&] { CmSeekFindNext(*f, shellState()); });
    std::int16_t row = 0, col = 0;
    engine::SSGETACTIVECELL(hview, &row, &col);
    std::printf(
        "Find Next from A1 to the last cell: %.1f ms (goal 200 ms), found at row %d col %d\n",
        findNext, row, col);

    IsSSModified = 0;
    const engine::SSHandle undoSheet = f->undoCopyHandle;
    delete f;
    engine::releaseSheet(hview);
    engine::releaseSheet(undoSheet);
    platform::installHost(nullptr);
    return 0;
}
