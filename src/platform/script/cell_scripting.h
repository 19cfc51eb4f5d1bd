#pragma once

#include <string>
#include <vector>

namespace platform {
class TVbxControl;
}

namespace platform::script {

// One non-empty cell as `dump cells` writes it.
struct CellDump {
    std::string cell;   // "B3"
    std::string entry;  // as typed: "=SUM(D1:D11)", "'007", "12.5"
    std::string shown;  // as displayed: "1,234.50"
};

// How scripts reach the cells of a sheet control. The script host knows no
// sheet; a control-library class that shows cells registers one of these
// under its class name (for example "SSView"), and the host uses it for
// `click-cell`, `dump cells` and `expect cells` on controls of that class.
class CellScripting {
  public:
    virtual ~CellScripting() = default;

    // The user clicks the cell: post the messages such a click makes. With
    // ctrl set the host has posted Ctrl's key-down before this call and posts
    // its key-up after it. False with a reason for a bad cell name.
    virtual bool clickCell(TVbxControl& control, const std::string& cell, bool ctrl,
                           std::string& error) = 0;

    // The non-empty cells of a range ("A1:F12" or "B3"), row by row.
    // False with a reason for a bad range.
    virtual bool dumpCells(TVbxControl& control, const std::string& range,
                           std::vector<CellDump>& cells, std::string& error) = 0;
};

// Registers (or, with nullptr, removes) the scripting of a control class.
// The object must live as long as it is registered.
void registerCellScripting(const std::string& className, CellScripting* scripting);

// nullptr when the class has none.
CellScripting* cellScriptingFor(const std::string& className);

}  // namespace platform::script
