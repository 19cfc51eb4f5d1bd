#pragma once

#include <cstddef>
#include <cstdint>

// Character-level text helpers over NUL-terminated 8-bit texts.
//
// Both write at most size - 1 characters and a terminator into each output
// buffer; a longer result is cut there. A byte that starts a well-formed
// UTF-8 sequence counts as a printable letter; any other byte of 128 or more
// counts as a control character.

// Splits `text` into its first word and the rest. A word ends at a blank, a
// tab or the end, and with `separators` non-zero also at "-", "/", "," or
// ".". The rest starts at its first printable character (separators 0) or at
// its first letter or digit (separators non-zero). A text that does not begin
// with a printable character is reported in a message box (caption
// "APP_API - Read Error!") and split all the same.
void JARemoveFirstWord(char* word, std::size_t wordSize, char* rest, std::size_t restSize,
                       const char* text, std::uint16_t separators);

template <std::size_t W, std::size_t R>
void JARemoveFirstWord(char (&word)[W], char (&rest)[R], const char* text,
                       std::uint16_t separators) {
    JARemoveFirstWord(word, W, rest, R, text, separators);
}

// Keeps the characters of `text` that can belong to a number: every digit,
// the first two signs, the first full stop and the first E or e.
void JAExtractNumber(char* number, std::size_t numberSize, const char* text);

template <std::size_t N>
void JAExtractNumber(char (&number)[N], const char* text) {
    JAExtractNumber(number, N, text);
}
