#include "engine/formula/formula.h"
#include "engine/formula/token.h"

namespace engine {

namespace {

// One axis of a reference token: rows (row1/row2) or columns (col1/col2).
struct Axis {
    bool rows;
    int16_t& lo(Token& t) const { return rows ? t.ref.row1 : t.ref.col1; }
    int16_t& hi(Token& t) const { return rows ? t.ref.row2 : t.ref.col2; }
    int16_t crossLo(const Token& t) const { return rows ? t.ref.col1 : t.ref.row1; }
    int16_t crossHi(const Token& t) const { return rows ? t.ref.col2 : t.ref.row2; }
    int limit() const { return rows ? kMaxRows : kMaxCols; }
};

bool isReference(const Token& t) {
    return t.op == Op::Ref || t.op == Op::Range;
}

void makeRefError(Token& t) {
    t.op = Op::RefError;
    t.flags = 0;
    t.error = ErrorCode::Ref;
}

// Shifts beyond the sheet's size act alike; holding them there keeps the
// arithmetic below from overflowing.
int clampShift(int n, int limit) {
    return n > limit + 1 ? limit + 1 : (n < -limit - 1 ? -limit - 1 : n);
}

bool insertOnAxis(std::vector<Token>& code, Axis axis, int at, int count, int bandLo, int bandHi) {
    bool changed = false;
    count = clampShift(count, axis.limit());
    at = clampShift(at, axis.limit());
    for (Token& t : code) {
        if (!isReference(t) || count <= 0) continue;
        if (axis.crossLo(t) < bandLo || axis.crossHi(t) > bandHi) continue;
        int lo = axis.lo(t), hi = axis.hi(t);
        if (hi < at) continue;
        if (lo >= at) lo += count;
        hi += count;
        changed = true;
        if (lo > axis.limit() || (t.op == Op::Ref && hi > axis.limit())) {
            makeRefError(t);
            continue;
        }
        axis.lo(t) = static_cast<int16_t>(lo);
        axis.hi(t) = static_cast<int16_t>(hi > axis.limit() ? axis.limit() : hi);
    }
    return changed;
}

bool removeOnAxis(std::vector<Token>& code, Axis axis, int at, int count, int bandLo, int bandHi) {
    bool changed = false;
    count = clampShift(count, axis.limit());
    at = clampShift(at, axis.limit());
    int end = at + count - 1;
    for (Token& t : code) {
        if (!isReference(t) || count <= 0) continue;
        if (axis.crossLo(t) < bandLo || axis.crossHi(t) > bandHi) continue;
        int lo = axis.lo(t), hi = axis.hi(t);
        if (hi < at) continue;
        changed = true;
        if (lo >= at && hi <= end) {
            makeRefError(t);
            continue;
        }
        int newLo = lo < at ? lo : (lo > end ? lo - count : at);
        int newHi = hi > end ? hi - count : at - 1;
        axis.lo(t) = static_cast<int16_t>(newLo);
        axis.hi(t) = static_cast<int16_t>(newHi);
    }
    return changed;
}

}  // namespace

// The printed text goes only when a reference moved: a formula that rows
// inserted below it leave alone keeps it.
bool Formula::insertRows(int at, int count, int firstCol, int lastCol) {
    return forgetPrintIf(insertOnAxis(code_, Axis{true}, at, count, firstCol, lastCol));
}
bool Formula::insertCols(int at, int count, int firstRow, int lastRow) {
    return forgetPrintIf(insertOnAxis(code_, Axis{false}, at, count, firstRow, lastRow));
}
bool Formula::removeRows(int at, int count, int firstCol, int lastCol) {
    return forgetPrintIf(removeOnAxis(code_, Axis{true}, at, count, firstCol, lastCol));
}
bool Formula::removeCols(int at, int count, int firstRow, int lastRow) {
    return forgetPrintIf(removeOnAxis(code_, Axis{false}, at, count, firstRow, lastRow));
}

bool Formula::forgetPrintIf(bool changed) {
    if (changed) printed_.clear();
    return changed;
}

bool Formula::moveBlock(const RangeRef& from, int dRow, int dCol) {
    bool changed = false;
    if (dRow == 0 && dCol == 0) return false;
    dRow = clampShift(dRow, kMaxRows);
    dCol = clampShift(dCol, kMaxCols);
    for (Token& t : code_) {
        if (!isReference(t)) continue;
        if (!from.contains(t.ref.row1, t.ref.col1) || !from.contains(t.ref.row2, t.ref.col2))
            continue;
        int r1 = t.ref.row1 + dRow, r2 = t.ref.row2 + dRow;
        int c1 = t.ref.col1 + dCol, c2 = t.ref.col2 + dCol;
        changed = true;
        if (r1 < 1 || c1 < 1 || r2 > kMaxRows || c2 > kMaxCols) {
            makeRefError(t);
            continue;
        }
        t.ref = {static_cast<int16_t>(r1), static_cast<int16_t>(c1), static_cast<int16_t>(r2),
                 static_cast<int16_t>(c2)};
    }
    return forgetPrintIf(changed);
}

Formula Formula::translated(int dRow, int dCol) const {
    Formula copy(*this);
    copy.translate(dRow, dCol);
    return copy;
}

void Formula::translate(int dRow, int dCol) {
    printed_.clear();
    dRow = clampShift(dRow, kMaxRows);
    dCol = clampShift(dCol, kMaxCols);
    for (Token& t : code_) {
        if (!isReference(t)) continue;
        int r1 = t.ref.row1 + ((t.flags & kRow1Absolute) ? 0 : dRow);
        int c1 = t.ref.col1 + ((t.flags & kCol1Absolute) ? 0 : dCol);
        int r2 = t.ref.row2 + ((t.flags & kRow2Absolute) ? 0 : dRow);
        int c2 = t.ref.col2 + ((t.flags & kCol2Absolute) ? 0 : dCol);
        if (r1 < 1 || r2 < 1 || c1 < 1 || c2 < 1 || r1 > kMaxRows || r2 > kMaxRows ||
            c1 > kMaxCols || c2 > kMaxCols) {
            makeRefError(t);
            continue;
        }
        // A range with one absolute corner can turn over; keep it in order.
        if (r1 > r2) {
            std::swap(r1, r2);
            t.flags = static_cast<uint8_t>((t.flags & ~(kRow1Absolute | kRow2Absolute)) |
                                           ((t.flags & kRow1Absolute) ? kRow2Absolute : 0) |
                                           ((t.flags & kRow2Absolute) ? kRow1Absolute : 0));
        }
        if (c1 > c2) {
            std::swap(c1, c2);
            t.flags = static_cast<uint8_t>((t.flags & ~(kCol1Absolute | kCol2Absolute)) |
                                           ((t.flags & kCol1Absolute) ? kCol2Absolute : 0) |
                                           ((t.flags & kCol2Absolute) ? kCol1Absolute : 0));
        }
        t.ref = {static_cast<int16_t>(r1), static_cast<int16_t>(c1), static_cast<int16_t>(r2),
                 static_cast<int16_t>(c2)};
    }
}

}  // namespace engine
