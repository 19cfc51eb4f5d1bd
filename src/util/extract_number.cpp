#include "util/j_func.h"

void JAExtractNumber(char* number, std::size_t numberSize, const char* text) {
    if (numberSize == 0) return;
    std::size_t length = 0;
    int signs = 0;
    bool point = false, exponent = false;
    for (const char* c = text; *c && length < numberSize - 1; ++c) {
        bool keep = false;
        if (*c >= '0' && *c <= '9') {
            keep = true;
        } else if (*c == '+' || *c == '-') {
            keep = signs++ < 2;
        } else if (*c == '.') {
            keep = !point;
            point = true;
        } else if (*c == 'E' || *c == 'e') {
            keep = !exponent;
            exponent = true;
        }
        if (keep) number[length++] = *c;
    }
    number[length] = '\0';
}
