// Handlers bound in the command table whose commands are not built yet.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"

void SDIDecFrame::CmBreakBoth() {}
void SDIDecFrame::CmBreakCol() {}
void SDIDecFrame::CmBreakRow() {}
void SDIDecFrame::CmBreakAdd() {}
void SDIDecFrame::CmBreakRemove() {}
void SDIDecFrame::CmBreakFind() {}
void SDIDecFrame::CmBreakClearAll() {}
void SDIDecFrame::CmFileBreakMan() {}
void SDIDecFrame::CmFilePageSetup() {}
void SDIDecFrame::CmFilePrintSS() {}
void SDIDecFrame::CmFilePrintSetup() {}
void SDIDecFrame::CmFilePrintArea() {}
void SDIDecFrame::CmEditNotes() {}
void SDIDecFrame::CmEditCut() {}
void SDIDecFrame::CmEditCopy() {}
void SDIDecFrame::CmEditPaste() {}
void SDIDecFrame::Cm_Insert_Mult_Rows() {}
void SDIDecFrame::Cm_Insert_Mult_Cols() {}
void SDIDecFrame::CmEditRemoveRow() {}
void SDIDecFrame::CmEditRemoveCol() {}
void SDIDecFrame::CmEditFillDown() {}
void SDIDecFrame::CmEditFillRight() {}
void SDIDecFrame::Cm_Edit_Fill_Selection() {}
void SDIDecFrame::Cm_Select_All() {}
void SDIDecFrame::CmEditClear() {}
void SDIDecFrame::CmSeekFind() {}
void SDIDecFrame::CmSeekReplace() {}
void SDIDecFrame::CmSeekFindNext() {}
void SDIDecFrame::CmSeekGoto() {}
void SDIDecFrame::CmSeekSort() {}
void SDIDecFrame::CM_Tools_Chart() {}
void SDIDecFrame::CmToolsFindZolto() {}
