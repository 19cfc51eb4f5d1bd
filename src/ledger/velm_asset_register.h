#pragma once

#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"
#include "ledger/depreciation.h"

class SheetShell;

// The asset register: sheet `dep` of the account, made, locked and saved
// like the statements. One row per asset from row 7: A placed in service,
// B description, C class, D method and convention, E cost, F business use
// percent, G section 179, H disposed, I depreciation before this year,
// J this year's, K what remains, L where the asset comes from. Below them
// the year's totals and the convention said in words.

inline constexpr int kRegisterFirstRow = 7;

struct RegisterEntry {
    Asset asset;
    std::string source;  // "March ledger, row 5" or "carried from 1996"
    bool carried = false;
    double thisYear = 0;  // J as read: depreciation of the register's year
    int sheetRow = 0;     // where the entry stands in the register read
};

// The entries of the register sheet in the view.
std::vector<RegisterEntry> VELMReadRegisterSheet(engine::SSHandle hview);

// The register's row whose description and figures name the entry: for the
// choices a user made (class, business use, section 179, disposal) to
// outlive the next generation.
std::string VELMRegisterKey(const Asset& asset);

// Writes the register below the title rows of the sheet in the view (rows 5
// on are cleared first).
std::int16_t VELMWriteRegisterSheet(engine::SSHandle hview,
                                    const std::vector<RegisterEntry>& entries,
                                    const RegisterYear& year, int taxYear);

// The entries of a register of the year before, carried into `taxYear`:
// what was depreciated before and in that year becomes "before"; assets
// disposed of before `taxYear` stay behind.
std::vector<RegisterEntry> VELMCarryEntriesOn(const std::vector<RegisterEntry>& previous,
                                              int taxYear);

// The year's total for line 13 of the tax schedule: depreciation and
// section 179 expense of the register of the current account (read from its
// sheet file, not generated again). 0 when the account has no register.
struct RegisterTotals {
    bool present = false;
    double depreciation = 0, section179 = 0;
    double total() const { return depreciation + section179; }
};
RegisterTotals VELMReadRegisterTotals(engine::SSHandle scratch, const std::string& path);

// The register of the account in `dir` for the tax year `year`, worked out
// from its files as Generate would make it now (its register's carried
// assets and choices, the ledgers' asset rows), without the view and
// without writing. False when the account has no register (it was never
// generated) or a ledger could not be read.
bool VELMWorkOutRegisterFiles(const std::string& dir, const std::string& year,
                              const RecoveryTables& tables, std::vector<RegisterEntry>& entries,
                              RegisterYear& registerYear);

// Tools | Assets | Generate: every row of the year's ledgers coded with an
// asset class, with the assets carried on and the choices kept from the
// register as it was, depreciated for the tax year and written into the
// register, which is made when the account has none yet. 0 when it stopped
// (a message said why).
int VELMAssetRegister(engine::SSHandle hview, SheetShell& shell);

// Tools | Assets | Open File.
int VELMOpenAssetRegister(engine::SSHandle hview, SheetShell& shell);

// Tools | Assets | Change Asset: the Change Asset dialog for the register's
// active row, then the register generated again.
void VELMChangeAsset(engine::SSHandle hview, SheetShell& shell);

// New Account's offer: carries the register of the account in `fromDir`
// into `account`, the one just made (its register is made). False, after a
// message, when it could not.
bool VELMCarryRegisterOn(engine::SSHandle hview, SheetShell& shell, const ledger::Account& account,
                         const std::string& fromDir);

// After New Account made `account`: when the account used before
// (`proposedDir`) has a register, offers to carry it on: Yes from there,
// No from a folder the user picks (Find Directory), Cancel not at all.
void VELMOfferRegisterCarry(engine::SSHandle hview, SheetShell& shell,
                            const ledger::Account& account, const std::string& proposedDir);
