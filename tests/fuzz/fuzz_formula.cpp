// Feeds arbitrary text to formula entry. A formula that compiles must print
// back to a text that compiles to the same formula and prints the same, and
// it must evaluate on a small sheet.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/formula/formula.h"
#include "engine/model/sheet.h"

namespace {

// A few values of every kind for the formula to read.
engine::Sheet smallSheet() {
    engine::Sheet s;
    const char* entries[] = {"1", "2.5", "-3", "text", "TRUE", "#N/A", "1/15/1996", "'12", ""};
    for (int i = 0; i < 9; ++i) s.setEntry(1 + i / 3, 1 + i % 3, entries[i]);
    s.setEntry(4, 1, "=A1+B1");
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::Formula> formula = engine::Formula::parse(text);
    if (!formula) return 0;
    std::string printed = formula->print();
    std::optional<engine::Formula> again = engine::Formula::parse(printed);
    if (!again || !(*again == *formula) || again->print() != printed) std::abort();
    // No entry holds a zero byte (the sheet refuses one); the rest is typed.
    if (printed.find('\0') != std::string::npos) return 0;
    static const engine::Sheet base = smallSheet();
    engine::Sheet sheet = base;
    if (sheet.setEntry(5, 5, "=" + printed) == engine::BadEntry) std::abort();
    (void)sheet.value(5, 5);
    return 0;
}
