#pragma once

#include <functional>
#include <vector>

class SDIDecFrame;
struct ShellState;

namespace platform {
class TCommandEnabler;
}

// One line of a command table: the command's number, its handler and, for a
// command whose menu state the program decides, its enabler.
struct Command {
    int id = 0;
    std::function<void(SDIDecFrame&, ShellState&)> handler;
    std::function<void(SDIDecFrame&, ShellState&, platform::TCommandEnabler&)> enabler = {};
};

// The lines a commands file hands out; the frame binds them
// (`SDIDecFrame::addCommands`).
using CommandTable = std::vector<Command>;
