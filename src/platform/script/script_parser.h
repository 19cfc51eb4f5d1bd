#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/script_step.h"

namespace platform::script {

// Value of ${NAME} in a script; nothing when the name is unknown.
using VariableLookup = std::function<std::optional<std::string>(const std::string& name)>;

struct ParseResult {
    Script script;
    bool ok = true;
    int errorLine = 0;
    std::string error;  // "line 7: unknown action 'kye'"
};

// Reads a whole script. Every line is checked before anything runs, so a
// mistyped action stops the run before it starts.
ParseResult parseScript(std::string_view text, const VariableLookup& lookup = {});

}  // namespace platform::script
