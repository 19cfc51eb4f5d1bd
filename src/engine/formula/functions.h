#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/formula/operand.h"

namespace engine {

using FunctionImpl = Value (*)(Args& args);

enum class FunctionKind : uint8_t {
    Plain,
    Volatile,   // the result can change without any cell changing (TODAY)
    Aggregate,  // called with references only, the result depends on their cells alone (SUM)
};

struct FunctionInfo {
    const char* name;
    FunctionImpl impl;
    uint8_t minArgs;
    uint8_t maxArgs;  // 255: any number
    FunctionKind kind = FunctionKind::Plain;
    // The arguments are computed as arrays: operators inside them work
    // element by element on ranges (SUMPRODUCT((B1:B5="x")*A1:A5)).
    bool arrayArguments = false;
};

constexpr uint8_t kAnyArgs = 255;

// The function library, one table per family.
std::span<const FunctionInfo> mathFunctions();
std::span<const FunctionInfo> statisticalFunctions();
std::span<const FunctionInfo> logicalFunctions();
std::span<const FunctionInfo> textFunctions();
std::span<const FunctionInfo> dateFunctions();
std::span<const FunctionInfo> lookupFunctions();
std::span<const FunctionInfo> financialFunctions();
std::span<const FunctionInfo> trigFunctions();
std::span<const FunctionInfo> integerFunctions();
std::span<const FunctionInfo> randomFunctions();
std::span<const FunctionInfo> spreadFunctions();
std::span<const FunctionInfo> orderFunctions();
std::span<const FunctionInfo> conditionalFunctions();
std::span<const FunctionInfo> loanFunctions();
std::span<const FunctionInfo> cashFlowFunctions();
std::span<const FunctionInfo> depreciationFunctions();
std::span<const FunctionInfo> charCodeFunctions();
std::span<const FunctionInfo> textNumberFunctions();
std::span<const FunctionInfo> dateSpanFunctions();
std::span<const FunctionInfo> workdayFunctions();
std::span<const FunctionInfo> dateTextFunctions();
std::span<const FunctionInfo> referenceFunctions();

// Id of a function by its upper-case name, -1 when unknown.
int findFunction(std::string_view upperName);
const FunctionInfo& functionInfo(int id);

}  // namespace engine
