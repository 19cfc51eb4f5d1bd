// The program-wide values of the shell.
#include "app/shell_globals.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_sheet_on_disk.h"

char afile[256] = "";
Flag bAfileTooLong = 0;
SDIDecFrame* frame = nullptr;
platform::TTextGadget* pSBstate = nullptr;
platform::TTextGadget* pSBcell = nullptr;
Flag bAutoCalc = 0;
std::int16_t equalctr = 0;
Flag bKeyNote = 0;

engine::SSHandle hview = 0;
std::int16_t sserr = 0;
JssDlg* pSSdlg = nullptr;
Flag IsSSModified = 0;
std::int16_t rOld = 0, cOld = 0;
Flag bUpdateSS = 0;
Flag bKeyFlag = 0;
Flag bDelete = 0;

Flag bEditBarEdit = 0;
Flag bInCellEdit = 0;
char ActCellEntry[255] = "";
char FirstCell[255] = "";
Flag bControl = 0;
std::int16_t LastKeyPress = 0;

platform::TVbxControl* pSSedit = nullptr;
platform::TVbxControl* pSSview = nullptr;
platform::TVbxControl* pSSnew = nullptr;
platform::TEdit* pEDbar = nullptr;
platform::TVbxControl* pBNx = nullptr;
platform::TVbxControl* pBNcheck = nullptr;

Flag jfb = 0;
char SheetPath[256] = "";
char SheetName[256] = "";
char SheetExt[256] = "";

BookLocks bookLocks;
SheetOnDisk sheetOnDisk;
Flag IsEditActive = 0;
platform::TVbxControl* pSScopy = nullptr;

Flag PrintAreaExist = 0;
