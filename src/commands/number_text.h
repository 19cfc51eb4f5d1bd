#pragma once

// Reads a cell's displayed text as a number when the whole text is one:
// digits with an optional decimal part and exponent, thousands separators
// in groups of three, a leading sign or parentheses for a negative, a
// currency sign and a trailing percent sign ("$1,234.50", "(45)", "-$3",
// "12.5%", "1.5E+03"), blanks around it. Anything else ("Rent", "1.2.3",
// "3/15/97", "") is no number and leaves `value` untouched.
bool ReadWholeNumber(const char* text, double* value);
