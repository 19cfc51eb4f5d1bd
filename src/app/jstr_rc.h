#pragma once

// Column letters and "letters row" reference text of a cell (letters: 4
// bytes at least, reference: 12 at least). Column 0 gives two empty texts.
void JstrRC(int row, int col, char* letters, char* reference);
