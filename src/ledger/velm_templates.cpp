/*
 * Writes the fixed titles, labels, codes and formulas of the statement and balance sheets. The
 * yearly and periodic layouts differ only in the title in row 5 and share the body that
 * VELMdocProperty writes. Row numbers are fixed by hand and used again inside the formulas, so
 * moving one row means changing the later rows and every sum that names them. Engine results are
 * assigned to one FirstFailure without a check in between: writing goes on after a failure, and
 * the collected code is returned at the end.
 */
#include "ledger/velm_templates.h"

#include "ledger/result_code.h"
#include "ledger/velm_names.h"
#include "ledger/velm_sheet_format.h"

using namespace engine;

namespace {

// The font goes to the current selection, so the caller has to select its cells first.
void font(ledger::FirstFailure& r, SSHandle h, std::int16_t size, bool bold, bool italic,
          bool underline, bool strikeOut) {
    r = SSSETFONT(h, "Arial", size, bold, italic, underline, strikeOut, 0, 0, 0);
}

// B5 (selected alone and set Arial 10 bold underlined), then D5..F5.
void titleRow(ledger::FirstFailure& r, SSHandle h, const char* title, const char* d, const char* e,
              const char* f) {
    r = SSSETENTRYRC(h, 5, 2, title);
    r = SSSETSELECTION(h, 5, 2, 5, 2);
    font(r, h, 10, true, false, true, false);
    r = SSSETENTRYRC(h, 5, 4, d);
    r = SSSETENTRYRC(h, 5, 5, e);
    // A null `f` leaves F5 untouched, for a sheet without a third total column.
    if (f) r = SSSETENTRYRC(h, 5, 6, f);
}

void boldLabel(ledger::FirstFailure& r, SSHandle h, std::int16_t row, const char* text) {
    r = SSSETENTRYRC(h, row, 2, text);
    r = SSSETSELECTION(h, row, 2, row, 2);
    font(r, h, 10, true, false, false, false);
}

void codeRow(ledger::FirstFailure& r, SSHandle h, std::int16_t row, const char* label,
             const char* code) {
    r = SSSETENTRYRC(h, row, 2, label);
    r = SSSETENTRYRC(h, row, 3, code);
}

struct CodeRow {
    const char* label;
    const char* code;
};

// The D and E sums of rows first..last written into `row`.
void sums(ledger::FirstFailure& r, SSHandle h, std::int16_t row, std::int16_t first,
          std::int16_t last) {
    // Only D and E are summed, as F holds credits. For the car and truck group, row 32 gets
    // =SUM(D28:D31) and =SUM(E28:E31).
    for (std::int16_t col = 4; col <= 5; ++col) {
        const char letter = col == 4 ? 'D' : 'E';
        std::string f = "=SUM(" + std::string(1, letter) + std::to_string(first) + ":" + letter +
                        std::to_string(last) + ")";
        r = SSSETENTRYRC(h, row, col, f.c_str());
    }
}

// A group of code rows followed by its (unframed) sub-total row.
void group(ledger::FirstFailure& r, SSHandle h, std::int16_t first,
           std::initializer_list<CodeRow> rows, const char* subTotal) {
    // The sub-total row follows from the number of codes: four codes from row 28 fill rows 28 to
    // 31, and `row` ends at 32. The caller's next row must therefore be `first` plus the count
    // plus 1.
    std::int16_t row = first;
    for (const CodeRow& c : rows) codeRow(r, h, row++, c.label, c.code);
    const std::int16_t last = static_cast<std::int16_t>(row - 1);
    // Selected before the sub-total row is written, and ending at `last`, so the strike-out covers
    // D to F of the code rows only.
    r = SSSETSELECTION(h, first, 4, last, 6);
    font(r, h, 10, false, false, false, true);
    sums(r, h, row, first, last);
    r = VELMFormatSubTotalRow(h, row, subTotal, false);
}

}  // namespace

// The 12 asset rows and 32 expense rows together make the 44 codes that VELMStatementCodeRows
// announces. Totals are placed by row number, so a code moved here must move in that table as
// well.
std::int16_t VELMdocProperty(SSHandle h) {
    ledger::FirstFailure r;
    boldLabel(r, h, 7, "Credits");
    // F7 is left open for the credits; F8 repeats it, and the grand total in F67 takes it from F8.
    r = SSSETENTRYRC(h, 8, 6, "=F7");
    r = VELMFormatSubTotalRow(h, 8, "Total Credits - Gross Reciepts", true);

    boldLabel(r, h, 10, "Assets");
    const CodeRow assets[] = {{"3 year Assets", "a=3yr"},    {"5 year Assets", "a=5yr"},
                              {"7 year Assets", "a=7yr"},    {"10 year Assets", "a=10yr"},
                              {"15 year Assets", "a=15yr"},  {"20 year Assets", "a=20yr"},
                              {"28 year Assets", "a=28yr"},  {"32 year Assets", "a=32yr"},
                              {"39 year Assets", "a=39yr"},  {"50 year Assets", "a=50yr"},
                              {"Listed Property", "a=list"}, {"Miscellaneous Assets", "a=misc"}};
    // Twelve assets from row 11 end at row 22, the last row of the sum below. A further asset
    // would run into the total in row 23.
    std::int16_t row = 11;
    for (const CodeRow& c : assets) codeRow(r, h, row++, c.label, c.code);
    sums(r, h, 23, 11, 22);
    r = VELMFormatSubTotalRow(h, 23, "Total Assets", true);

    boldLabel(r, h, 25, "Expenses");
    codeRow(r, h, 26, "Advertising", "e=ad");
    codeRow(r, h, 27, "Bad Dept", "e=bd");
    group(r, h, 28,
          {{"Car/Truck - Insurance", "e=ins-v"},
           {"Car/Truck - Repairs", "e=r/m-v"},
           {"Car/Truck - Tax/Lisc.", "e=t/l-v"},
           {"Car/Truck - Misc.", "e=v"}},
          "Sub Total - Car/Truck");
    codeRow(r, h, 33, "Commissions/Fees", "e=fee");
    codeRow(r, h, 34, "Depletion", "e=plet");
    codeRow(r, h, 35, "Depreciation", "e=prec");
    codeRow(r, h, 36, "Employee Benefit", "e=eb");
    group(r, h, 37, {{"Insurance - Office", "e=ins-f"}, {"Insurance - Other", "e=ins-o"}},
          "Sub Total - Insurance");
    // Mortgage interest stands outside the group that follows, so the sub-total in row 43 covers
    // rows 41 and 42 only. It still counts in the total expenses.
    codeRow(r, h, 40, "Interest - Mortgage", "e=int-m");
    group(r, h, 41, {{"Interest - Office", "e=int-f"}, {"Interest - Other", "e=int-o"}},
          "Sub Total - Interest Other+Office");
    codeRow(r, h, 44, "Legal/Professional", "e=l/p");
    codeRow(r, h, 45, "Office Expense", "e=oe");
    codeRow(r, h, 46, "Pension/Plans", "e=plan");
    codeRow(r, h, 47, "Rent - Machinery", "e=rt-m");
    group(r, h, 48, {{"Rent - Office", "e=rt-f"}, {"Rent - Other", "e=rt-o"}},
          "Sub Total - Rent Other+Office");
    group(r, h, 51, {{"Repairs - Office", "e=r/m-f"}, {"Repairs - Other", "e=r/m-o"}},
          "Sub Total - Repairs");
    codeRow(r, h, 54, "Supplies/Materials", "e=s/m");
    group(r, h, 55, {{"Taxes - Office", "e=t/l-f"}, {"Taxes - Other", "e=t/l-o"}},
          "Sub Total - Taxes & Licenses");
    codeRow(r, h, 58, "Travel", "e=trav");
    codeRow(r, h, 59, "Meals/Entertainment", "e=m/e");
    group(r, h, 60, {{"Utilities - Telephone", "e=tele"}, {"Utilities - Other", "e=util"}},
          "Sub Total - Utilities");
    codeRow(r, h, 63, "Wage", "e=wage");
    codeRow(r, h, 64, "Miscellaneous Expenses", "e=misc");
    // The range D26:D64 takes in the seven sub-total rows too, which would count their codes
    // twice, so they are subtracted again. If D28 alone holds 100, D32 is 100 as well: the sum
    // gives 200, less 100 leaves 100. A new group needs its sub-total row added to both formulas.
    r = SSSETENTRYRC(h, 65, 4, "=SUM(D26:D64)-(D32+D39+D43+D50+D53+D57+D62)");
    r = SSSETENTRYRC(h, 65, 5, "=SUM(E26:E64)-(E32+E39+E43+E50+E53+E57+E62)");
    r = VELMFormatSubTotalRow(h, 65, "Total Expenses", true);
    // D and E add assets to expenses, while F carries the credits alone; the two sides are not set
    // off against each other.
    r = SSSETENTRYRC(h, 67, 4, "=D23+D65");
    r = SSSETENTRYRC(h, 67, 5, "=E23+E65");
    r = SSSETENTRYRC(h, 67, 6, "=F8");
    r = VELMFormatSubTotalRow(h, 67, "Grand Total", true);
    r = SSSETENTRYRC(h, 68, 1, "note");
    r = SSSETENTRYRC(h, 68, 2, "includes assets and expenses");
    return r.code;
}

std::int16_t VELMdocYear(SSHandle h) {
    ledger::FirstFailure r;
    titleRow(r, h, "Yearly Balance", "Total", "Total", "Total");
    r = VELMdocProperty(h);
    return r.code;
}

std::int16_t VELMdocPeriodic(SSHandle h) {
    ledger::FirstFailure r;
    titleRow(r, h, "Periodic Statement", "Total", "Total", "Total");
    r = VELMdocProperty(h);
    return r.code;
}

std::int16_t VELMdocMonthBalance(SSHandle h) {
    ledger::FirstFailure r;
    titleRow(r, h, "Monthly Balance", "Total", "Total", "Total");
    // January goes into row 7 and December into row 18.
    for (int month = 1; month <= 12; ++month)
        r = SSSETENTRYRC(h, static_cast<std::int16_t>(month + 6), 2, VELMMonthName(month).c_str());
    // The title's formatting left B5 selected, so the selection is moved back to A1.
    r = SSSETSELECTION(h, 1, 1, 1, 1);
    return r.code;
}

std::int16_t VELMdocMiscItem(SSHandle h) {
    ledger::FirstFailure r;
    // This sheet has no third total, hence the null that keeps F5 empty.
    titleRow(r, h, "Miscellaneous Itemization", "Total", "Total", nullptr);
    r = SSSETSELECTION(h, 1, 1, 1, 1);
    return r.code;
}
