#include "platform/script/window_log.h"

#include <algorithm>

#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/progress_bar.h"
#include "platform/core/prompts.h"

namespace platform::script {

namespace {

std::string cursorName(const Cursor& cursor) {
    switch (cursor.shape) {
        case CursorShape::Arrow:
            return "arrow";
        case CursorShape::Hourglass:
            return "hourglass";
        case CursorShape::Resource:
            return "resource " + std::to_string(cursor.resourceId);
    }
    return "arrow";
}

std::string resultName(int result) {
    if (result >= IDOK && result <= IDNO) return AnswerName(result);
    return std::to_string(result);
}

bool isTopLevelDialog(const TWindow& w) {
    return w.kind() == WindowKind::Dialog && !w.HasStyle(style::Child);
}

std::string dialogName(const TWindow& w) {
    std::string out = quote(w.GetText());
    if (auto* dialog = dynamic_cast<const TDialog*>(&w)) {
        out += " (id " + std::to_string(dialog->GetResourceId());
        if (!dialog->IsModal()) out += ", modeless";
        out += ")";
    }
    return out;
}

std::string indicatorsOf(const TStatusBar& bar) {
    std::string out;
    for (Indicator which : bar.Indicators())
        if (bar.IndicatorOn(which))
            out += (out.empty() ? "" : " ") + std::string(TStatusBar::IndicatorText(which));
    return out;
}

}  // namespace

void WindowLog::line(const std::string& text) {
    if (!stopped_) transcript_.line(text);
}

void WindowLog::created(const TWindow& window) {
    Seen& seen = seen_[window.GetHandle()];
    seen.text = window.GetText();
    seen.cursor = cursorName(window.GetCursor());
    if (auto* bar = dynamic_cast<const TStatusBar*>(&window)) {
        seen.hint = bar->HintText();
        for (const auto& f : bar->Fields()) seen.fields.push_back(f.GetText());
        seen.indicators = indicatorsOf(*bar);
    }
    if (window.kind() == WindowKind::Frame && window.IsWindowVisible()) {
        line("caption: " + quote(window.GetText()));
        seen.shown = true;
    }
    if (isTopLevelDialog(window) && window.IsWindowVisible())
        changed(window, WindowChange::Visible);
}

void WindowLog::destroyed(const TWindow& window) {
    auto it = seen_.find(window.GetHandle());
    if (it == seen_.end()) return;
    if (window.kind() == WindowKind::Frame && it->second.shown)
        line("window closed: " + quote(window.GetText()));
    if (isTopLevelDialog(window) && it->second.shown) {
        std::string text = "dialog closed: " + dialogName(window);
        if (auto* dialog = dynamic_cast<const TDialog*>(&window); dialog && dialog->IsModal())
            text += " -> " + resultName(dialog->GetResult());
        line(text);
    }
    seen_.erase(it);
}

void WindowLog::changed(const TWindow& window, WindowChange what) {
    auto it = seen_.find(window.GetHandle());
    if (it == seen_.end()) return;
    Seen& seen = it->second;
    switch (window.kind()) {
        case WindowKind::Frame:
            frameChanged(window, seen, what);
            break;
        case WindowKind::Dialog:
            if (isTopLevelDialog(window)) dialogChanged(window, seen, what);
            break;
        case WindowKind::StatusBar:
            if (what == WindowChange::StatusBar) statusChanged(window, seen);
            break;
        case WindowKind::ProgressBar:
            if (what == WindowChange::Content) progressChanged(window, seen);
            break;
        default:
            break;
    }
}

void WindowLog::frameChanged(const TWindow& frame, Seen& seen, WindowChange what) {
    if ((what == WindowChange::Text || what == WindowChange::Visible) && frame.IsWindowVisible()) {
        if (frame.GetText() != seen.text || (what == WindowChange::Visible && !seen.shown)) {
            seen.text = frame.GetText();
            line("caption: " + quote(seen.text));
        }
        seen.shown = true;
    } else if (what == WindowChange::Text) {
        seen.text = frame.GetText();
    }
    if (what == WindowChange::Cursor) {
        std::string name = cursorName(frame.GetCursor());
        if (name != seen.cursor) {
            seen.cursor = name;
            line("cursor: " + name);
        }
    }
}

void WindowLog::dialogChanged(const TWindow& dialog, Seen& seen, WindowChange what) {
    if (what == WindowChange::Visible) {
        if (dialog.IsWindowVisible() && !seen.shown) {
            line((seen.order ? "dialog shown: " : "dialog opened: ") + dialogName(dialog));
            seen.shown = true;
            seen.text = dialog.GetText();
            seen.order = ++shownCount_;
        } else if (!dialog.IsWindowVisible() && seen.shown) {
            line("dialog hidden: " + dialogName(dialog));
            seen.shown = false;
        }
    } else if (what == WindowChange::Text && dialog.GetText() != seen.text) {
        seen.text = dialog.GetText();
        if (seen.shown) line("dialog caption: " + quote(seen.text));
    } else if (what == WindowChange::Cursor) {
        seen.cursor = cursorName(dialog.GetCursor());
    }
}

void WindowLog::statusChanged(const TWindow& window, Seen& seen) {
    auto* bar = dynamic_cast<const TStatusBar*>(&window);
    if (!bar) return;
    if (bar->HintText() != seen.hint) {
        seen.hint = bar->HintText();
        line("status: " + quote(seen.hint));
    }
    size_t i = 0;
    for (const auto& f : bar->Fields()) {
        if (i >= seen.fields.size()) seen.fields.push_back({});
        if (f.GetText() != seen.fields[i]) {
            seen.fields[i] = f.GetText();
            line("status " + std::to_string(i + 1) + ": " + quote(seen.fields[i]));
        }
        ++i;
    }
    std::string indicators = indicatorsOf(*bar);
    if (indicators != seen.indicators) {
        seen.indicators = indicators;
        line("indicators: " + quote(indicators));
    }
}

void WindowLog::progressChanged(const TWindow& window, Seen& seen) {
    auto* bar = dynamic_cast<const TProgressBar*>(&window);
    const TWindow* top = &window;
    while (top->Parent() && top->HasStyle(style::Child)) top = top->Parent();
    if (!bar || !top->IsWindowVisible()) return;
    // In steps of ten percent, however finely the program moves it.
    const int step = bar->GetPosition() / 10 * 10;
    if (step == seen.progress) return;
    seen.progress = step;
    line("progress " + std::to_string(window.GetId()) + ": " + std::to_string(step) + "%");
}

std::vector<WindowHandle> WindowLog::openDialogs() const {
    std::vector<std::pair<long, WindowHandle>> shown;
    for (const auto& [handle, seen] : seen_) {
        TWindow* w = WindowFromHandle(handle);
        if (w && seen.shown && isTopLevelDialog(*w) && w->IsWindowVisible())
            shown.push_back({seen.order, handle});
    }
    std::sort(shown.begin(), shown.end());
    std::vector<WindowHandle> out;
    for (const auto& s : shown) out.push_back(s.second);
    return out;
}

}  // namespace platform::script
