#include "engine/result_codes.h"

#include <array>

namespace engine {

namespace {

struct CodeText {
    int code;
    const char* text;
};

constexpr std::array<CodeText, 30> kTexts{{
    {Ok, "No error"},
    {EditInProgress, "Not possible while an entry is being edited"},
    {BadArgument, "Row, column, range or argument out of bounds"},
    {BadHandle, "No sheet has this handle"},
    {NoNumber, "The cell holds no number"},
    {CellLocked, "The cell is locked; switch protection off to change it"},
    {OutOfMemory, "Not enough memory for this operation"},
    {Empty, "The cell holds nothing"},
    {ClipboardEmpty, "Nothing usable on the clipboard"},
    {PasteShape, "The paste area does not fit the copied cells"},
    {BadEntry, "The formula contains an error"},
    {ReadFailed, "The file could not be read"},
    {NotASheetFile, "The file is damaged or not a sheet file"},
    {NewerVersion, "The file was written by a newer version"},
    {WriteFailed, "The file could not be written; the old file is kept"},
    {ReadOnlyFile, "The file is read-only"},
    {DiskFull, "The disk is full; the old file is kept"},
    {UnknownFileType, "File type not supported"},
    {PrintFailed, "The pages could not be printed"},
    {NoPrinter,
     "No printer is set up.  To print to a PDF file instead, choose File | Print and check "
     "\"Print to file\""},
    {CircularReference, "A formula refers to itself (circular reference)"},
    {SortKey, "A sort key lies outside the sort range"},
    {NotAllowed, "The operation is not allowed here"},
    {Cancelled, "Cancelled"},
    {NoSelection, "No cell or range is selected"},
    {TooManyPageBreaks, "No room for another page break"},
    {BadPrintArea, "The print area is not a list of cell ranges such as a2:d30, f2:g30"},
    {TextTooLong, "The text is longer than a cell holds (255 characters)"},
    {PathTooLong, "The path is too long"},
    {BadFileName, "A file name may not hold a line break or another control character"},
}};

}  // namespace

const char* resultCodeText(int code) {
    for (const CodeText& entry : kTexts) {
        if (entry.code == code) return entry.text;
    }
    return "Unknown error";
}

}  // namespace engine
