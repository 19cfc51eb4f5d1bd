#pragma once

// Ledger and statement functions that lay out sheets in the view.

// The ledger column headings and widths on the sheet in the view.
void VELMLabelColHdrs();

// A new untitled sheet (offering to save a changed one) laid out as the
// welcome sheet.
void VELMdocWelcome();
