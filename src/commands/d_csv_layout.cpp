#include "commands/d_csv_layout.h"

#include <algorithm>
#include <fstream>

#include "import/csv_statement.h"
#include "import/text_encoding.h"
#include "platform/core/combo_box.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "platform/services/paths.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

constexpr int kFileLine = 3441, kFirstLines = 3442, kName = 3443, kDelimiter = 3444,
              kSkipRows = 3445, kDateColumn = 3446, kDateOrder = 3447, kDescription = 3448,
              kAmount = 3449, kMoneyOut = 3450, kDebit = 3451, kCredit = 3452, kId = 3453,
              kSaved = 3454, kHelpButton = 998;
constexpr const char* kCaption = "CSV Layout";

// The first `n` lines of `text`, each cut to 80 characters.
std::string firstLines(const std::string& text, int n) {
    std::string out;
    size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        out += (i ? "\n" : "") + text.substr(at, std::min<size_t>(end - at, 80));
        at = text.find_first_not_of("\r\n", end);
        if (at == std::string::npos) break;
    }
    return out;
}

}  // namespace

D_CsvLayout::D_CsvLayout(TWindow* parent, std::string fileName)
    : TDialog(parent, velm::kCsvLayoutDialog), fileName_(std::move(fileName)) {
    std::ifstream in(platform::resolvePath(fileName_), std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    text_ = bank::ownFileTextToUtf8(std::move(head));
    saved_ = new TComboBox(this, kSaved);
    delimiter_ = new TComboBox(this, kDelimiter);
    dateOrder_ = new TComboBox(this, kDateOrder);
    moneyOut_ = new TComboBox(this, kMoneyOut);
    for (int id : {kName, kSkipRows, kDateColumn, kDescription, kAmount, kDebit, kCredit, kId})
        new TEdit(this, id, id == kName ? 41 : 16);
    onCommand(kHelpButton, [this] { BNClickedHelp(); });
}

void D_CsvLayout::EvInitDialog() {
    TDialog::EvInitDialog();
    ChildWithId(kFileLine)->SetText("The columns of " + fileName_ + " are not known.  It begins:");
    ChildWithId(kFirstLines)->SetText(firstLines(text_, 3));
    saved_->AddString("");
    for (const std::string& name : bank::savedLayoutNames()) saved_->AddString(name);
    saved_->SetSelIndex(0);
    for (const char* d : {"comma", "semicolon", "tab"}) delimiter_->AddString(d);
    const char guessed = bank::guessDelimiter(bank::firstLine(text_));
    delimiter_->SetSelIndex(guessed == ';' ? 1 : guessed == '\t' ? 2 : 0);
    for (const char* o : {"M/D/Y", "D/M/Y", "Y-M-D"}) dateOrder_->AddString(o);
    dateOrder_->SetSelIndex(0);
    for (const char* m : {"negative", "positive"}) moneyOut_->AddString(m);
    moneyOut_->SetSelIndex(0);
    ChildWithId(kSkipRows)->SetText("0");
}

int D_CsvLayout::columnIn(int id) const {
    const std::string text = ChildWithId(id)->GetText();
    if (text.empty()) return 0;
    if (text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int n = std::stoi(text);
    return n >= 1 ? n : -1;
}

void D_CsvLayout::CmOk() {
    if (!saved_->GetSelString().empty()) {
        name_ = saved_->GetSelString();
        CloseWindow(IDOK);
        return;
    }
    bank::CsvLayout layout;
    layout.name = ChildWithId(kName)->GetText();
    std::string problems;
    if (layout.name.empty() || layout.name.find_first_of("[]=") != std::string::npos)
        problems += "Give the layout a name (without [, ] or =), or choose a saved one.  ";
    const std::string skip = ChildWithId(kSkipRows)->GetText();
    if (skip.empty() || skip.size() > 3 ||
        skip.find_first_not_of("0123456789") != std::string::npos)
        problems += "The rows before the first transaction are a number (0 when there are none).  ";
    else
        layout.skipRows = std::stoi(skip);
    const int date = columnIn(kDateColumn), amount = columnIn(kAmount), debit = columnIn(kDebit),
              credit = columnIn(kCredit), id = columnIn(kId);
    if (date <= 0) problems += "The date column is a number, 1 for the first column.  ";
    // "2" or "2,3": the description's columns.
    const std::string description = ChildWithId(kDescription)->GetText() + ",";
    bool descriptionOk = description.size() > 1;
    for (size_t at = 0, comma; (comma = description.find(',', at)) != std::string::npos;
         at = comma + 1) {
        std::string part = description.substr(at, comma - at);
        std::erase(part, ' ');
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) < 1)
            descriptionOk = false;
        else
            layout.descriptionColumns.push_back(std::stoi(part) - 1);
    }
    if (!descriptionOk)
        problems += "The description column is a number, or several separated by commas (2,3).  ";
    if (amount < 0 || debit < 0 || credit < 0 || id < 0)
        problems += "Each column is a number, 1 for the first column.  ";
    else if (amount == 0 && (debit == 0 || credit == 0))
        problems += "Give the amount column, or both the debit and the credit column.  ";
    if (!problems.empty()) {
        MessageBox(this, problems, kCaption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    const int delimiter = delimiter_->GetSelIndex();
    layout.delimiter = delimiter == 1 ? ';' : delimiter == 2 ? '\t' : ',';
    layout.header = layout.skipRows > 0 ? bank::firstLine(text_) : "";
    layout.dateColumn = date - 1;
    layout.dateOrder = bank::orderNamed(dateOrder_->GetSelString());
    layout.amountColumn = amount - 1;
    layout.moneyOutNegative = moneyOut_->GetSelIndex() != 1;
    if (amount == 0) {
        layout.debitColumn = debit - 1;
        layout.creditColumn = credit - 1;
    }
    layout.idColumn = id - 1;
    std::string why;
    if (!bank::saveLayout(layout, &why)) {
        MessageBox(this, why, kCaption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    name_ = layout.name;
    CloseWindow(IDOK);
}

void D_CsvLayout::BNClickedHelp() {
    MessageBox(this,
               "Say where the file keeps each value: columns are numbered from 1.  The amount is "
               "either one signed column (say whether money out is negative or positive there), "
               "or a debit (money out) and a credit (money in) column.  Several description "
               "columns are joined.  The layout is saved under its name in the settings file; a "
               "file with the same first line finds it again by itself, a file without a header "
               "by choosing it under Use a saved layout.   ",
               "Quick Help");
}
