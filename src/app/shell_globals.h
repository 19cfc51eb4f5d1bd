#pragma once

#include "app/shell_state.h"

// The state's fields by the names the shell's own code uses; the commands get
// the state as their parameter instead (`s.hview`).
inline char (&afile)[256] = shellState().afile;
inline Flag& bAfileTooLong = shellState().bAfileTooLong;
inline SDIDecFrame*& frame = shellState().frame;
inline platform::TTextGadget*& pSBstate = shellState().pSBstate;
inline platform::TTextGadget*& pSBcell = shellState().pSBcell;
inline Flag& bAutoCalc = shellState().bAutoCalc;
inline std::int16_t& equalctr = shellState().equalctr;
inline Flag& bKeyNote = shellState().bKeyNote;
inline engine::SSHandle& hview = shellState().hview;
inline std::int16_t& sserr = shellState().sserr;
inline JssDlg*& pSSdlg = shellState().pSSdlg;
inline Flag& IsSSModified = shellState().IsSSModified;
inline std::int16_t& rOld = shellState().rOld;
inline std::int16_t& cOld = shellState().cOld;
inline Flag& bUpdateSS = shellState().bUpdateSS;
inline Flag& bKeyFlag = shellState().bKeyFlag;
inline Flag& bDelete = shellState().bDelete;
inline Flag& bEditBarEdit = shellState().bEditBarEdit;
inline Flag& bInCellEdit = shellState().bInCellEdit;
inline char (&ActCellEntry)[255] = shellState().ActCellEntry;
inline char (&FirstCell)[255] = shellState().FirstCell;
inline Flag& bControl = shellState().bControl;
inline std::int16_t& LastKeyPress = shellState().LastKeyPress;
inline platform::TVbxControl*& pSSedit = shellState().pSSedit;
inline platform::TVbxControl*& pSSview = shellState().pSSview;
inline platform::TVbxControl*& pSSnew = shellState().pSSnew;
inline platform::TEdit*& pEDbar = shellState().pEDbar;
inline platform::TVbxControl*& pBNx = shellState().pBNx;
inline platform::TVbxControl*& pBNcheck = shellState().pBNcheck;
inline Flag& jfb = shellState().jfb;
inline char (&SheetPath)[256] = shellState().SheetPath;
inline char (&SheetName)[256] = shellState().SheetName;
inline char (&SheetExt)[256] = shellState().SheetExt;
inline BookLocks& bookLocks = shellState().bookLocks;
inline SheetOnDisk& sheetOnDisk = shellState().sheetOnDisk;
inline Flag& IsEditActive = shellState().IsEditActive;
inline platform::TVbxControl*& pSScopy = shellState().pSScopy;
