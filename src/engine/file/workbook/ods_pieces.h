#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An OpenDocument spreadsheet's content.xml cut into pieces of whole rows of
// its first table, each a content.xml of its own. The workbook library
// tokenizes a whole part ahead of reading it (some three times the part's
// size in memory); given piece after piece, it holds one piece at a time.
namespace engine {

struct ContentPieces {
    struct Piece {
        size_t begin = 0, end = 0;  // the rows of the content it holds
        long rowsBefore = 0;        // the table's rows before them
    };
    std::string_view head;      // up to the first row: styles, the table's start, its columns
    std::string closing;        // the ends of the elements open at the first row
    std::vector<Piece> pieces;  // the last one runs to the content's end

    // Piece `i`: the head, an empty row repeated for the rows before it, its
    // rows, and the closing (the last piece: the rest of the content, with
    // the other tables).
    std::string piece(std::string_view content, size_t i) const;
};

// The content cut after about every `pieceBytes` of rows; no pieces when it
// has no rows or is laid out otherwise than the cutting expects (a tag that
// does not close where it should), so that it is read whole.
ContentPieces cutOpenDocumentContent(std::string_view content, size_t pieceBytes);

}  // namespace engine
