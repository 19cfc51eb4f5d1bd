#include "commands/d_seek.h"

#include "platform/core/button.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

// The Seek dialog's options, kept while the program runs.
SeekRecord dsx;

void startSeekOptions() {
    dsx = SeekRecord{};
    dsx.prompt = 1;
}

D_Seek::D_Seek(TWindow* parent) : TDialog(parent, velm::kSeekDialog) {
    (new TCheckBox(this, IDC_SEEK_CASE))->BindTransfer(&dsx.caseSensitive);
    (new TCheckBox(this, IDC_SEEK_FROM_START))->BindTransfer(&dsx.fromStart);
    (new TCheckBox(this, IDC_SEEK_REPLACE_ENABLE))->BindTransfer(&dsx.replaceEnable);
    (new TEdit(this, IDC_SEEK_REPLACE, sizeof dsx.replaceText))
        ->BindTransfer(dsx.replaceText, sizeof dsx.replaceText);
    (new TEdit(this, IDC_SEEK_SEARCH, sizeof dsx.searchText))
        ->BindTransfer(dsx.searchText, sizeof dsx.searchText);
    (new TRadioButton(this, IDC_SEEK_ALL))->BindTransfer(&dsx.allOccurrences);
    (new TRadioButton(this, IDC_SEEK_PROMPT))->BindTransfer(&dsx.prompt);
    (new TCheckBox(this, IDC_SEEK_WHOLE_WORD))->BindTransfer(&dsx.wholeWord);
    onNotify(IDC_SEEK_HELP, Notification::Clicked, [this] { BN_SeekHelpClicked(); });
    onNotify(IDC_SEEK_CANCEL, Notification::Clicked, [this] { CloseWindow(IDCANCEL); });
}

void D_Seek::BN_SeekHelpClicked() {
    MessageBox(this,
               "Seek finds the text, or numbers, that may be in your document.  Partial text, or "
               "numbers in numbers, can be entered as a search parameter.  A search is made cell "
               "by cell.  If a match is found that cell is selected.  Replace will dissect the "
               "content of cells.  All occurrences of the search string in a cell can be "
               "replaced.   :)",
               "Quick Help  (1 of 2)", MessageBoxButtons::Ok);
    MessageBox(this,
               "Notice that the Find and Replace dialogs use the same form.  A search can quickly "
               "turned into a replace by toggling the Replace Enable 'X' check box.  Tech. Note - "
               "A scan is conducted like you would read a page.  A scan moves from left to right, "
               "then down to the beginning of the next line (row).  :)",
               "Quick Help  (2 of 2)", MessageBoxButtons::Ok);
}
