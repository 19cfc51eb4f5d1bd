#include "commands/d_import.h"

#include "dictionary/dictionary_store.h"
#include "import/amount_text.h"
#include "import/code_suggestion.h"
#include "import/date_text.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_names.h"
#include "platform/core/combo_box.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/core/static_text.h"
#include "resources/velm_resources.h"

using namespace platform;
using bank::PlannedRow;
using bank::RowState;

namespace {

constexpr int kHeading = 3421, kRowList = 3422, kTickButton = 3424, kCodeCombo = 3426,
              kSetCodeButton = 3428, kNote = 3430, kCounts = 3432, kHelpButton = 998;

// A code list line's code: its first word ("e=tele   Telephone").
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find_first_of(" \t"));
}

bool canImport(const PlannedRow& row) {
    return row.state == RowState::New || row.state == RowState::PossibleDuplicate ||
           row.state == RowState::Transfer;
}

void inform(const TWindow* owner, const std::string& text, const char* caption,
            MessageBoxIcon icon = MessageBoxIcon::Information) {
    MessageBox(owner, text, caption, MessageBoxButtons::Ok, icon);
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Whether `word` stands as a whole word in `text`, case-blind.
bool containsWord(const std::string& text, const std::string& word) {
    const std::string t = lower(text), w = lower(word);
    if (w.empty()) return false;
    auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    for (size_t at = t.find(w); at != std::string::npos; at = t.find(w, at + 1)) {
        const size_t end = at + w.size();
        if ((at == 0 || !isWordChar(t[at - 1])) && (end == t.size() || !isWordChar(t[end])))
            return true;
    }
    return false;
}

}  // namespace

D_Import::D_Import(TWindow* parent, bank::ImportSession& session, std::string appDir,
                   std::string heading)
    : TDialog(parent, velm::kImportDialog),
      session_(session),
      appDir_(std::move(appDir)),
      heading_(std::move(heading)) {
    rows_ = new TListBox(this, kRowList);
    codes_ = new TComboBox(this, kCodeCombo);
    note_ = new TStatic(this, kNote);
    counts_ = new TStatic(this, kCounts);
    onCommand(kTickButton, [this] { BNClickedTick(); });
    onCommand(kSetCodeButton, [this] { BNClickedSetCode(); });
    onCommand(kHelpButton, [this] { BNClickedHelp(); });
    onNotify(kRowList, Notification::SelChange, [this] { LBNSelchangeRows(); });
    onNotify(kRowList, Notification::DoubleClicked, [this] { BNClickedTick(); });
}

std::string D_Import::rowText(const PlannedRow& row) {
    const bank::Transaction& t = row.transaction;
    std::string mark = !canImport(row) ? "[-]" : row.ticked ? "[x]" : "[ ]";
    std::string date = row.state == RowState::Unreadable ? "line " + std::to_string(t.line)
                                                         : bank::ledgerDateText(t.date);
    std::string text = mark + "  " + date + "  " +
                       (row.description.empty() ? "(no description)" : row.description);
    if (row.state != RowState::Unreadable) text += "  " + bank::centsText(t.cents);
    if (row.month) text += "  " + VELMMonthName(row.month);
    if (canImport(row))
        text += "  " +
                (bank::ledgerCode(row).empty() ? std::string("(no code)") : bank::ledgerCode(row));
    return text + "  " + bank::stateText(row.state);
}

void D_Import::EvInitDialog() {
    TDialog::EvInitDialog();
    if (TWindow* heading = ChildWithId(kHeading)) heading->SetText(heading_);
    for (const LedgerCode& code : VELMLedgerCodes()) codes_->AddString(code.label);
    codes_->AddString("void");
    for (const PlannedRow& row : session_.plan.rows) rows_->AddString(rowText(row));
    if (rows_->GetCount() > 0) {
        rows_->SetSelIndex(0);
        LBNSelchangeRows();
    }
    showCounts();
}

PlannedRow* D_Import::selectedRow() {
    const int index = rows_->GetSelIndex();
    if (index < 0 || index >= int(session_.plan.rows.size())) return nullptr;
    return &session_.plan.rows[size_t(index)];
}

void D_Import::showRow(int index) {
    const PlannedRow& row = session_.plan.rows[size_t(index)];
    const bool selected = rows_->GetSelIndex() == index;
    rows_->DeleteString(index);
    rows_->InsertString(rowText(row), index);
    if (selected) rows_->SetSelIndex(index);
}

void D_Import::LBNSelchangeRows() {
    const PlannedRow* row = selectedRow();
    if (!row) return;
    std::string note = bank::stateText(row->state);
    if (!row->note.empty()) note += ": " + row->note;
    note_->SetText(note);
    const std::string code = bank::ledgerCode(*row);
    int found = -1;
    for (int i = 0; i < codes_->GetCount() && !code.empty(); ++i)
        if (firstWord(codes_->GetString(i)) == code) found = i;
    codes_->SetSelIndex(found);
}

void D_Import::showCounts() {
    int ticked = 0;
    for (const PlannedRow& row : session_.plan.rows) ticked += row.ticked;
    std::string text = std::to_string(session_.plan.rows.size()) + " transactions: ";
    bool first = true;
    for (RowState state : {RowState::New, RowState::Duplicate, RowState::PossibleDuplicate,
                           RowState::Transfer, RowState::OutsideYear, RowState::Unreadable}) {
        const int n = session_.plan.count(state);
        if (!n) continue;
        text += (first ? "" : ", ") + std::to_string(n) + " " + bank::stateText(state);
        first = false;
    }
    text += ".  " + std::to_string(ticked) + " ticked to import.";
    counts_->SetText(text);
}

void D_Import::BNClickedTick() {
    PlannedRow* row = selectedRow();
    if (!row) return;
    if (!canImport(*row))
        return inform(this, "This row is not imported: " + bank::stateText(row->state) + ".",
                      "Import Transactions");
    row->ticked = !row->ticked;
    showRow(rows_->GetSelIndex());
    showCounts();
}

void D_Import::BNClickedSetCode() {
    PlannedRow* row = selectedRow();
    if (!row) return inform(this, "Choose a row first.", "Import Transactions");
    if (!canImport(*row))
        return inform(this, "This row is not imported: " + bank::stateText(row->state) + ".",
                      "Import Transactions");
    const std::string code = firstWord(codes_->GetSelString());
    if (code.empty()) return inform(this, "Code has not been selected.  ", "Import Transactions");
    if (row->state == RowState::Transfer && code != "void") row->state = RowState::New;
    const bool changed = code != row->code;
    row->code = code;
    showRow(rows_->GetSelIndex());
    showCounts();
    if (changed && code != "void") offerToRemember(*row, code);
}

void D_Import::offerToRemember(const PlannedRow& row, const std::string& code) {
    TInputDialog ask(this, "Remember Code",
                     "Use " + code +
                         " from now on for descriptions that contain this word "
                         "(Cancel: for this row only):",
                     bank::firstSignificantWord(row.description), 31);
    if (ask.Execute() != IDOK) return;
    const std::string keyword = ask.GetText();
    if (keyword.empty() || keyword.find_first_of(" \t") != std::string::npos)
        return inform(this, "The keyword is one word, without blanks.", "Remember Code",
                      MessageBoxIcon::Warning);
    const dictionary::SaveResult added = dictionary::addToDictionary(appDir_, code, keyword);
    if (!added.ok) return inform(this, added.message, "Remember Code", MessageBoxIcon::Warning);
    bank::CodeSuggester taught("");
    std::string why;
    if (!taught.teach(keyword, code, &why))
        return inform(this, why, "Remember Code", MessageBoxIcon::Warning);
    // The other rows of this file with that word take the code too.
    for (size_t i = 0; i < session_.plan.rows.size(); ++i) {
        PlannedRow& other = session_.plan.rows[i];
        if (&other == &row || !canImport(other) || other.state == RowState::Transfer) continue;
        if (!containsWord(other.description, keyword)) continue;
        other.code = code;
        showRow(int(i));
    }
}

void D_Import::BNClickedHelp() {
    inform(this,
           "Every transaction of the file is listed with the month it goes to, its code and its "
           "state.  Tick or untick a row with Tick / Untick (or a double click); only ticked rows "
           "are imported.  Choose a code and Set Code to change a row's code; VELM offers to "
           "remember it for other descriptions with the same word.  Rows already imported, "
           "outside the tax year or not readable are never imported.  Nothing is written before "
           "Import; Cancel writes nothing.   ",
           "Quick Help");
}

void D_Import::CmOk() {
    CloseWindow(IDOK);
}
