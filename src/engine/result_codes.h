#pragma once

#include <cstdint>

// Result codes of the engine's call interface: 0 is success, every other code
// has a text (resultCodeText / SSERRORNUMBERTOTEXT). The program relies on the
// values of EditInProgress, NoNumber, Empty, ReadFailed and Cancelled.
namespace engine {

enum ResultCode : int16_t {
    Ok = 0,
    EditInProgress = 1,      // not possible while an entry is being edited
    BadArgument = 2,         // row, column, range or argument out of bounds
    BadHandle = 3,           // no sheet has this handle
    NoNumber = 4,            // the cell holds no number
    CellLocked = 5,          // protection is enabled and the cell is locked
    OutOfMemory = 6,         // the sheet could not grow
    Empty = 7,               // the cell holds nothing
    ClipboardEmpty = 8,      // nothing usable on the clipboard
    PasteShape = 9,          // paste area does not fit the copied block
    BadEntry = 10,           // the entry could not be parsed (formula syntax)
    ReadFailed = 11,         // the file could not be read (missing or unreadable)
    NotASheetFile = 12,      // damaged or foreign file
    NewerVersion = 13,       // sheet file written by a newer version
    WriteFailed = 14,        // the file could not be written; the old one is kept
    ReadOnlyFile = 15,       // the file is read-only
    DiskFull = 16,           // no space left while writing; the old file is kept
    UnknownFileType = 17,    // file type or extension not supported
    PrintFailed = 18,        // the pages could not be printed
    NoPrinter = 19,          // no printer or output folder
    CircularReference = 20,  // a formula refers to itself
    SortKey = 21,            // a sort key lies outside the range
    NotAllowed = 22,         // the operation is not allowed here
    Cancelled = 23,          // the user cancelled an engine dialog
    NoSelection = 24,        // no cell or range is selected
    TooManyPageBreaks = 25,  // no room for another page break
    BadPrintArea = 26,       // the print area is not a list of cell ranges
    TextTooLong = 27,        // a cell's text would be longer than kMaxCellText
    PathTooLong = 28,        // a file's path is longer than the caller's buffer holds
    BadFileName = 29,        // a file name to save under holds a control character
};

// The text for a code; unknown codes give "Unknown error".
const char* resultCodeText(int code);

}  // namespace engine
