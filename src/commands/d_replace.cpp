#include "commands/d_replace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/shell_state.h"
#include "commands/d_seek.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {
constexpr unsigned kLineBuffer = engine::kMaxCellText + 1;
}

D_Replace::D_Replace(TWindow* parent, ShellState& s)
    : TDialog(parent, velm::kReplaceEditor), s_(s) {
    upper_ = new TEdit(this, IDC_REPLACE_UPPER, kLineBuffer);
    lower_ = new TEdit(this, IDC_REPLACE_LOWER, kLineBuffer);
    fontDescription_.height = -12;
    fontDescription_.weight = 400;
    fontDescription_.quality = 2;
    fontDescription_.pitchAndFamily = 0x12;
    fontDescription_.faceName = "Times New Roman";
    JABCWidth();  // measuring works before the window exists too
}

void D_Replace::EvInitDialog() {
    TDialog::EvInitDialog();
    font_ = CreateFontIndirect(fontDescription_);
    upper_->SetFont(font_, true);
    lower_->SetFont(font_, true);
}

void D_Replace::JABCWidth() {
    widths_ = GetCharWidths(CreateFontIndirect(fontDescription_));
    widths_.resize(256, 0);
}

long D_Replace::JStrABCWidth(const std::string& text) const {
    const int height = std::abs(fontDescription_.height);
    double factor = 4.5;
    switch (height) {
        case 12:
        case 21:
            factor = 4.6;
            break;
        case 11:
        case 27:
        case 29:
        case 35:
            factor = 4.4;
            break;
        case 13:
        case 24:
            factor = 4.3;
            break;
        case 15:
        case 19:
            factor = 4.2;
            break;
        default:
            break;
    }
    const double tab = height * factor;
    long total = 0;
    for (char ch : text) {
        const unsigned char code = static_cast<unsigned char>(ch);
        if (code == 9)
            total += long(tab - std::fmod(double(total), tab));
        else if (!widths_.empty())
            total += widths_[code];
    }
    return total;
}

void D_Replace::JRSetUpper() {
    hss_ = s_.hview;
    char text[kLineBuffer] = "";
    err_ = engine::SSGETFORMATTEDTEXT(hss_, text, sizeof text);
    JSSErrorHandler();
    upper_->Clear();
    upper_->Insert(text);
}

void D_Replace::JRSetLower(int pos) {
    const std::string search = dsx.searchText;
    const bool caseSensitive = dsx.caseSensitive != 0;
    upper_->Search(pos, search, caseSensitive);
    int start = 0, end = 0;
    upper_->GetSelection(start, end);
    const long width = JStrABCWidth(UpperLine().substr(0, size_t(start)));
    std::string pad;
    do {
        pad += ' ';
    } while (JStrABCWidth(pad) < width - 1 && pad.size() < size_t(engine::kMaxCellText));
    // A match far right leaves no room for the search text after the
    // blanks: fewer blanks, so the search text still shows in full.
    const size_t limit = size_t(engine::kMaxCellText);
    if (pad.size() + search.size() > limit)
        pad.resize(search.size() >= limit ? 0 : limit - search.size());
    lower_->Clear();
    lower_->Insert(pad + search);
    upper_->Search(pos, search, caseSensitive);
}

std::int16_t D_Replace::JRDoReplace() {
    int start = 0, end = 0;
    upper_->GetSelection(start, end);
    const std::string replacement = dsx.replaceText;
    std::string line = UpperLine();
    if (end > start) {
        if (line.size() - size_t(end - start) + replacement.size() > size_t(engine::kMaxCellText)) {
            err_ = engine::TextTooLong;
            const std::int16_t code = err_;
            JSSErrorHandler();
            return code;
        }
        upper_->Insert(replacement);
        line = UpperLine();
    }
    upper_->Clear();
    upper_->Insert(line);
    hss_ = s_.hview;
    err_ = engine::SSSETTEXT(hss_, line.c_str());
    const std::int16_t code = err_;
    JSSErrorHandler();
    return code;
}

std::string D_Replace::UpperLine() const {
    return upper_->GetLine(0);
}

std::string D_Replace::LowerLine() const {
    return lower_->GetLine(0);
}

void D_Replace::JSSErrorHandler() {
    if (err_ != 0 && err_ != engine::Cancelled) {
        char text[256] = "";
        engine::SSERRORNUMBERTOTEXT(err_, text, sizeof text);
        MessageBox(this, text, "SS Error", MessageBoxButtons::Ok, MessageBoxIcon::Error);
    }
    err_ = 0;
}
