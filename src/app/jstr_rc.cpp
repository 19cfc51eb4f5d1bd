#include "app/jstr_rc.h"

#include <cstdio>

void JstrRC(int row, int col, char* letters, char* reference) {
    char rowText[12];
    std::snprintf(rowText, sizeof rowText, " %d", row);
    const double q = col / 26.0;
    const int W = static_cast<int>(q);
    const int K = static_cast<int>(((q - W) + 0.00000001) * 26);
    letters[0] = '\0';
    reference[0] = '\0';
    if (col == 0) return;
    int n = 0;
    if (K == 0) {
        if (W != 1) letters[n++] = static_cast<char>(64 + (W - 1));
        letters[n++] = 'Z';
    } else {
        if (W != 0) letters[n++] = static_cast<char>(64 + W);
        letters[n++] = static_cast<char>(64 + K);
    }
    letters[n] = '\0';
    std::snprintf(reference, 12, "%s%s", letters, rowText);
}
