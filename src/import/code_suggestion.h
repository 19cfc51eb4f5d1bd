#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The ledger code suggested for a bank transaction's description: first
// from what the user taught the import (keywords kept in the settings file,
// section "Import Codes"), then from the code dictionary's lookup, as Look
// Up Code finds it.
namespace bank {

class CodeSuggester {
  public:
    // `dictionaryText` is the whole code dictionary ("" when there is none).
    explicit CodeSuggester(std::string dictionaryText);

    // The code for `description`, "" when nothing matches.
    std::string suggest(std::string_view description) const;

    // Remembers `keyword` for `code`: suggested before the dictionary from
    // now on. False when the settings file could not be written (`why`).
    bool teach(const std::string& keyword, const std::string& code, std::string* why);

  private:
    std::string dictionary_;
    std::vector<std::pair<std::string, std::string>> taught_;  // keyword, code
};

// The first word of a description that is worth remembering: at least
// three letters, not a number and not a common filler ("the", "and",
// "pos", "debit", "purchase" ...); "" when there is none.
std::string firstSignificantWord(std::string_view description);

}  // namespace bank
