/*
 * Splits a large content.xml between rows of its first table and builds the parts on demand.
 * cutOpenDocumentContent walks the tags once with a stack of the open elements and records byte
 * offsets and row counts; ContentPieces::piece later joins a range to the head and the closing
 * tags. The head is a view and the offsets point into the content, so the same content must stay
 * alive and unchanged until the last piece is built.
 */
#include "engine/file/workbook/ods_pieces.h"

#include <algorithm>
#include <cstdlib>

#include "engine/file/workbook/xml_tags.h"
#include "engine/formula/cell_ref.h"

namespace engine {

namespace {

bool isRows(std::string_view name) {
    return name == "table:table-row" || name == "table:table-rows" ||
           name == "table:table-header-rows" || name == "table:table-row-group";
}

long repeats(const xml::Tag& tag) {
    // A missing, zero or unreadable count gives 1; a huge one gives kMaxRows + 1, still past the
    // sheet's end.
    auto count = xml::rawAttr(tag, "table:number-rows-repeated");
    long n = count ? std::strtol(std::string(*count).c_str(), nullptr, 10) : 1;
    return std::clamp(n, 1L, long(kMaxRows) + 1);
}

}  // namespace

std::string ContentPieces::piece(std::string_view content, size_t i) const {
    const Piece& p = pieces[i];
    bool last = i + 1 == pieces.size();
    std::string out;
    out.reserve(head.size() + (last ? content.size() : p.end) - p.begin + closing.size() + 100);
    out += head;
    // The filler row keeps the piece's rows in their place: with 500 rows before it, its first row
    // is read as row 501.
    if (p.rowsBefore > 0)
        out += "<table:table-row table:number-rows-repeated=\"" +
               std::to_string(std::min(p.rowsBefore, long(kMaxRows) + 1)) +
               "\"><table:table-cell/></table:table-row>";
    out += content.substr(p.begin, (last ? content.size() : p.end) - p.begin);
    if (!last) out += closing;
    return out;
}

ContentPieces cutOpenDocumentContent(std::string_view content, size_t pieceBytes) {
    ContentPieces cut;
    std::vector<std::string_view> open;
    size_t tableDepth = 0;  // the first table's depth, once it has started
    bool inUnit = false;
    long rows = 0;
    ContentPieces::Piece piece;
    size_t at = 0;
    xml::Tag tag;
    while (true) {
        size_t before = at;
        if (!xml::nextTag(content, at, tag)) return {};
        if (tag.closing) {
            if (open.empty() || open.back() != tag.name) return {};
            open.pop_back();
            if (tableDepth && open.size() < tableDepth) break;  // the first table ends
        } else if (!tag.empty) {
            open.push_back(tag.name);
        }
        if (!tableDepth) {
            if (tag.name == "table:table" && !tag.closing && !tag.empty) tableDepth = open.size();
            continue;
        }
        // Inside the first table: its rows, alone or in groups.
        if (!inUnit && !tag.closing && isRows(tag.name) &&
            open.size() == tableDepth + (tag.empty ? 0 : 1)) {
            // A unit is a direct child of the table, a lone row or a whole group, so no cut falls
            // inside a group.
            inUnit = true;
            if (cut.pieces.empty() && piece.end == 0) {
                cut.head = content.substr(0, before);
                for (size_t i = open.size() - (tag.empty ? 0 : 1); i-- > 0;)
                    cut.closing += "</" + std::string(open[i]) + ">";
                piece.begin = before;
            }
        }
        if (inUnit && tag.name == "table:table-row" && !tag.closing) {
            // A row of the table, not one of a table inside a cell.
            for (size_t i = tableDepth; i + (tag.empty ? 0 : 1) < open.size(); ++i)
                if (!isRows(open[i]) || open[i] == "table:table-row") return {};
            rows += repeats(tag);
        }
        if (inUnit && open.size() == tableDepth) {
            inUnit = false;
            piece.end = at;
            if (piece.end - piece.begin >= pieceBytes) {
                cut.pieces.push_back(piece);
                // The next piece starts where this one stops, so nothing between two units is
                // lost.
                piece = {at, 0, rows};
            }
        }
    }
    if (cut.head.empty()) return {};
    // The remainder goes in even without rows, since it carries what follows the table.
    cut.pieces.push_back(piece);
    if (cut.pieces.size() == 1) return {};
    return cut;
}

}  // namespace engine
