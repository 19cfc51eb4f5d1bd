#include "dictionary/d_dict.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_text.h"
#include "ledger/velm_codes.h"
#include "platform/core/combo_box.h"
#include "platform/core/edit.h"
#include "platform/core/key_state.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/services/profile.h"
#include "resources/velm_resources.h"
#include "util/j_func.h"

using namespace platform;

namespace {

constexpr int kCellEdit = 3052, kKeywordEdit = 3054, kDictEdit = 3056, kCodeCombo = 3058,
              kMatchList = 3060, kAddButton = 3062, kFindButton = 3064, kHelpButton = 998;
constexpr int kFieldLimit = 30;

void inform(const TWindow* owner, const std::string& text, const char* caption,
            MessageBoxIcon icon) {
    MessageBox(owner, text, caption, MessageBoxButtons::Ok, icon);
}

}  // namespace

D_Dict::D_Dict(TWindow* parent, engine::SSHandle hview, std::string appDir)
    : TDialog(parent, velm::kDictionaryDialog), hview_(hview), appDir_(std::move(appDir)) {
    cellEdit = new TEdit(this, kCellEdit, 255);
    keywordEdit = new TEdit(this, kKeywordEdit, kFieldLimit);
    dictEdit = new TEdit(this, kDictEdit);
    codeCombo = new TComboBox(this, kCodeCombo, kFieldLimit);
    matchList = new TListBox(this, kMatchList);
    onCommand(kAddButton, [this] { Add_BNClicked(); });
    onCommand(kFindButton, [this] { BNClickedFindMatch(); });
    onCommand(kHelpButton, [this] { Help_BNClicked(); });
    onNotify(kMatchList, Notification::SelChange, [this] { LBNSelchangeMatch(); });
}

void D_Dict::keep(std::int16_t result) {
    if (sserr == 0) sserr = result;
}

void D_Dict::EvInitDialog() {
    TDialog::EvInitDialog();
    initOk = 1;
    for (const LedgerCode& code : VELMLedgerCodes()) {
        codeCombo->AddString(code.label);
        if (std::string(code.code) == "a=misc") codeCombo->AddString("");
    }
    dictPath = dictionary::dictionaryPath(appDir_);

    dictionary::ReadResult probe = dictionary::readDictionary(dictPath);
    if (probe.status == dictionary::ReadStatus::Missing)
        inform(this,
               "VELM.DIC, the dictionary can not be found.  First, check if the file is in the "
               "application directory.  It it is present then, delete your " +
                   settingsFilePath() +
                   " file and restart the application from its directory!  Do not double click an "
                   "associated file!",
               "File Not Found", MessageBoxIcon::Warning);
    if (!JEdReadFile(dictPath, *dictEdit)) initOk = 0;
    char description[256] = "";
    if (initOk && !GetCellText(description, sizeof description)) initOk = 0;
    if (!initOk) return;

    cellEdit->SetText(description);
    dictionary::Lookup found = dictionary::lookUpDescription(dictEdit->GetText(), description);
    if (!found.keyword.empty()) {
        keywordEdit->SetText(found.keyword);
        ListMatches(found.keyword);
        return;
    }
    inform(this,
           "No keywords found.  You should choose a keyword from the cell description and select a "
           "code.  Then choose 'Add', to add the word to the dictionary.   ",
           "Match not found", MessageBoxIcon::Information);
}

bool D_Dict::IdleAction(long idleCount) {
    bool more = TDialog::IdleAction(idleCount);
    if (!initOk) {
        initOk = 1;  // cancel once
        CloseWindow(IDCANCEL);
        return false;
    }
    return more;
}

void D_Dict::ListMatches(const std::string& word) {
    const std::string text = dictEdit->GetText();
    std::ptrdiff_t at = dictionary::findWord(text, word, dictionary::kHeaderLength);
    matchList->ClearList();
    if (at == dictionary::kNotFound) {
        inform(
            this,
            "No keywords found.  You should choose another keyword from the description and select "
            "a code.  Or make up a word and choose 'Find Match' again.  Then choose 'Add', to add "
            "the word to the dictionary.   ",
            "List Match Error", MessageBoxIcon::Information);
        matchList->AddString("none");
        codeCombo->SetText("");
        return;
    }
    std::string first = GetDictCode(static_cast<int>(at));
    codeCombo->SetText(first);
    if (!first.empty()) matchList->AddString(first);
    while (at != dictionary::kNotFound) {
        if (GetAsyncKeyState(vk::Escape) == 1) break;
        at = dictionary::findWord(text, word, static_cast<std::size_t>(at) + 1);
        if (at == dictionary::kNotFound) break;
        std::string code = GetDictCode(static_cast<int>(at));
        if (!code.empty()) matchList->AddString(code);
    }
}

std::string D_Dict::GetDictCode(int offset) {
    const std::string text = dictEdit->GetText();
    dictEdit->SetSelection(offset, offset);
    return dictionary::codeAt(text, static_cast<std::size_t>(offset));
}

int D_Dict::GetCellText(char* description, int size) {
    std::int16_t row = 1, col = 1;
    keep(engine::SSGETACTIVECELL(hview_, &row, &col));
    description[0] = '\0';
    std::int16_t read =
        engine::SSGETFORMATTEDTEXTRC(hview_, row, 2, description, static_cast<std::int16_t>(size));
    if (read != 7) keep(read);  // 7: the cell is empty, said below
    if (!description[0]) {
        inform(this, "The description is empty at the active row! ", "Error",
               MessageBoxIcon::Error);
        return 0;
    }
    return 1;
}

bool D_Dict::JEdReadFile(const std::string& path, TEdit& edit) {
    dictionary::ReadResult read = dictionary::readDictionary(path);
    if (read.status != dictionary::ReadStatus::Ok) {
        inform(this, read.message, "File Error", MessageBoxIcon::Error);
        return false;
    }
    edit.SetText(read.text);
    edit.ClearModify();
    return true;
}

std::string D_Dict::comboCode() {
    char code[256], rest[256];
    JARemoveFirstWord(code, rest, codeCombo->GetText().c_str(), 0);
    return code;
}

void D_Dict::OK_BNClicked() {
    std::string keyword = keywordEdit->GetLine(0);
    std::string code = comboCode();
    std::string problems;
    if (code.empty()) problems += "Code has not been selected.  ";
    if (keyword.empty()) problems += "Keyword is absent.  ";
    if (!problems.empty()) return inform(this, problems, "OK Error", MessageBoxIcon::Error);

    std::int16_t row = 1, col = 1;
    keep(engine::SSGETACTIVECELL(hview_, &row, &col));
    std::int16_t result = engine::SSSETENTRYRC(hview_, row, 3, code.c_str());
    keep(result);
    codeWritten = result == 0;
    TDialog::CmOk();
}

void D_Dict::Cancel_BNClicked() {
    TDialog::CmCancel();
}

void D_Dict::Add_BNClicked() {
    std::string text = dictEdit->GetText();
    dictionary::SaveResult added =
        dictionary::addToDictionary(appDir_, text, comboCode(), keywordEdit->GetLine(0));
    if (added.refused) return inform(this, added.message, "Add Error", MessageBoxIcon::Error);
    dictEdit->SetText(text);
    if (!added.ok) return inform(this, added.message, "File Error", MessageBoxIcon::Error);
    dictEdit->ClearModify();
    dictPath = added.path;
}

void D_Dict::Help_BNClicked() {
    inform(
        this,
        "This dialog controls the code dictionary.  Most operations are automatic.  The "
        "description "
        "is taken from the spreadsheet.  The description is then dissected for keywords.  If a "
        "keyword is found, a code and the keyword are displayed.  Use OK, to transfer the code to "
        "your spreadsheet.  If a code is not found, it is recommended that you type a keyword, "
        "pick "
        "a code, and select 'Add'.  The word is then added to the VELM.DIC dictionary (a text "
        "document).  Then OK.  \r\rIf you edit VELM.DIC, do not change the '[codes]'.   ",
        "Quick Help", MessageBoxIcon::None);
}

void D_Dict::BNClickedFindMatch() {
    ListMatches(keywordEdit->GetLine(0));
}

void D_Dict::LBNSelchangeMatch() {
    codeCombo->SetText(matchList->GetSelString().substr(0, 29));
}
