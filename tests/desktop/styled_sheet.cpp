/*
 * Fills a sheet with a month of bookings through the engine's calls, as a fixed subject for
 * screenshot and print tests. Most formatting acts on the current selection, so the code selects a
 * range and then sets its font, colour, format or border; later calls override earlier ones where
 * ranges overlap. Entries, row heights and column widths name their cells directly. The tests rely
 * on the resulting positions, colours and amounts, so a change here has to be matched there.
 */
#include "styled_sheet.h"

#include <cstdio>

namespace desktop_test {

namespace {

// Packs red into the lowest byte and blue into the third: rgb(54, 96, 146) gives 0x926036.
constexpr engine::SSColor rgb(int r, int g, int b) {
    return engine::SSColor(r | g << 8 | b << 16);
}

}  // namespace

void fillStyledSheet(engine::SSHandle h) {
    using namespace engine;
    auto select = [h](int r1, int c1, int r2, int c2) {
        SSSETSELECTION(h, int16_t(r1), int16_t(c1), int16_t(r2), int16_t(c2));
    };
    auto font = [h](const char* face, int size, int bold, int italic, int underline, int strike,
                    SSColor color) {
        SSSETFONT(h, face, int16_t(size), int16_t(bold), int16_t(italic), int16_t(underline),
                  int16_t(strike), color, 0, 0);
    };

    SSSETENTRYRC(h, 1, 1, "Ann's Bakery - Schedule C");
    select(1, 1, 1, 1);
    font("Arial", 14, 1, 0, 0, 0, rgb(0, 0, 128));
    // Row heights are given at 15 units to the pixel, so this title row is 26 pixels tall.
    SSSETROWHEIGHT(h, 1, 1, 26 * 15);
    SSSETENTRYRC(h, 2, 1, "Ledger for March 1996");
    select(2, 1, 2, 1);
    font("Times New Roman", 11, 0, 1, 0, 0, rgb(64, 64, 64));

    const char* heads[] = {"Date", "Description", "Code", "Debit", "Credit", "Share"};
    for (int c = 0; c < 6; ++c) SSSETENTRYRC(h, 3, int16_t(c + 1), heads[c]);
    select(3, 1, 3, 6);
    font("Arial", 10, 1, 0, 0, 0, rgb(255, 255, 255));
    SSSETSELBACKCOLOR(h, rgb(54, 96, 146));
    SSSETALIGNMENT(h, 2, 1, 0);
    SSSETROWHEIGHT(h, 3, 3, 20 * 15);

    struct Booking {
        // An empty debit or credit means that nothing is entered, unlike the "0" of the voided
        // line, which must exist to show as $0.00.
        const char *date, *text, *code, *debit, *credit;
    };
    const Booking bookings[] = {
        {"3/1/1996", "Flour and sugar", "e=supply", "412.80", ""},
        {"3/4/1996", "Telephone", "e=tele", "45.20", ""},
        {"3/9/1996", "Oven (five years)", "a=5yr", "1299", ""},
        {"3/12/1996", "Refund from the mill", "e=supply", "-38.50", ""},
        {"3/15/1996", "Wedding cake order", "i=sales", "", "650"},
        {"3/20/1996", "Printer paper (voided)", "e=office", "0", ""},
        {"3/28/1996", "Counter sales", "i=sales", "", "2310.75"},
    };
    int row = 4;
    for (const Booking& b : bookings) {
        SSSETENTRYRC(h, int16_t(row), 1, b.date);
        SSSETENTRYRC(h, int16_t(row), 2, b.text);
        SSSETENTRYRC(h, int16_t(row), 3, b.code);
        if (*b.debit) SSSETENTRYRC(h, int16_t(row), 4, b.debit);
        if (*b.credit) SSSETENTRYRC(h, int16_t(row), 5, b.credit);
        ++row;
    }
    // Seven bookings from row 4 on make last 10 and total 12; row 11 stays blank between them.
    const int last = row - 1, total = row + 1;
    for (int r = 4; r <= last; ++r) {
        char share[40];
        // Row 4 gets "=(D4+E4)/(D12+E12)". The totals it divides by are entered further down, and
        // over all bookings the shares add up to 1.
        std::snprintf(share, sizeof share, "=(D%d+E%d)/(D%d+E%d)", r, r, total, total);
        SSSETENTRYRC(h, int16_t(r), 6, share);
    }
    select(4, 4, total, 5);
    // The section after the semicolon is for negative amounts: -38.50 shows as ($38.50) in red.
    SSFORMATCUSTOM(h, "$#,##0.00;[Red]($#,##0.00)");
    select(4, 6, total, 6);
    SSFORMATPERCENT(h);
    select(4, 1, last, 1);
    SSSETALIGNMENT(h, 2, 0, 0);
    select(4, 3, last, 3);
    font("Courier New", 10, 0, 0, 0, 0, rgb(0, 96, 0));
    // Row 9 is the voided booking, so this number has to follow if bookings are added or moved
    // above it. It comes after the font of column C, which it replaces in this row.
    select(9, 1, 9, 5);
    font("Arial", 10, 0, 0, 0, 1, rgb(128, 128, 128));
    select(4, 1, last, 6);
    SSSETBORDER(h, 2, 4, 0, 0, rgb(54, 96, 146), rgb(190, 190, 190));
    // Tints rows 5, 7 and 9.
    for (int r = 5; r <= last; r += 2) {
        select(r, 1, r, 6);
        SSSETSELBACKCOLOR(h, rgb(235, 241, 248));
    }

    SSSETENTRYRC(h, int16_t(total), 2, "TOTAL");
    char sum[40];
    // Gives "=SUM(D4:D10)", which adds up to 1,718.50 with the refund taken off.
    std::snprintf(sum, sizeof sum, "=SUM(D4:D%d)", last);
    SSSETENTRYRC(h, int16_t(total), 4, sum);
    std::snprintf(sum, sizeof sum, "=SUM(E4:E%d)", last);
    SSSETENTRYRC(h, int16_t(total), 5, sum);
    std::snprintf(sum, sizeof sum, "=SUM(F4:F%d)", last);
    SSSETENTRYRC(h, int16_t(total), 6, sum);
    select(total, 1, total, 6);
    font("Arial", 10, 1, 0, 1, 0, rgb(0, 0, 0));
    SSSETSELBACKCOLOR(h, rgb(255, 242, 204));
    SSSETBORDER(h, 6, 0, 0, 0, rgb(0, 0, 0), 0);

    SSSETENTRYRC(h, int16_t(total + 2), 2,
                 "Note: the oven is written off over five years; see the asset list.");
    select(total + 2, 2, total + 2, 3);
    SSSETALIGNMENT(h, 1, 2, 1);
    font("Arial", 9, 0, 1, 0, 0, rgb(96, 96, 96));
    SSSETROWHEIGHT(h, int16_t(total + 2), int16_t(total + 2), 44 * 15);
    SSSETENTRYRC(h, int16_t(total + 2), 5, "dashed");
    select(total + 2, 5, total + 2, 5);
    SSSETBORDER(h, 3, 0, 0, 0, rgb(192, 0, 0), 0);
    SSSETENTRYRC(h, int16_t(total + 2), 6, "shaded");
    select(total + 2, 6, total + 2, 6);
    SSSETBORDER(h, 5, 0, 0, 1, rgb(0, 0, 0), 0);
    SSSETALIGNMENT(h, 2, 1, 0);

    SSSETCOLWIDTH(h, 1, 1, 11 * 256, 0);
    SSSETCOLWIDTH(h, 2, 2, 24 * 256, 0);
    SSSETCOLWIDTH(h, 3, 3, 10 * 256, 0);
    SSSETCOLWIDTH(h, 4, 5, 13 * 256, 0);
    SSSETCOLWIDTH(h, 6, 6, 8 * 256, 0);
    SSSETSHOWZEROVALUES(h, 1);
    SSSETACTIVECELL(h, 1, 1);  // back to the top
    // Has to stay last, as every select() above moved the selection. It leaves B5:D6 selected with
    // B5 active.
    select(5, 2, 6, 4);
}

}  // namespace desktop_test
