#include "commands/chart_start_text.h"

std::string ChartStartErrorText(int code) {
    const char* why = ".";
    switch (code) {
        case 0:
            why = " = System was out of memory or executable file was corrupt.";
            break;
        case 2:
            why = " = File was not found.";
            break;
        case 3:
            why = " = Path was not found.";
            break;
        case 5:
            why = " = task link, sharing or network-protection.";
            break;
        case 8:
            why = " = insufficient memory to start.";
            break;
        case 10:
        case 15:
            why = " = incorrect Windows version.";
            break;
        case 19:
            why = " = file is compressed.";
            break;
        case 20:
            why = " = problem with required DLL.";
            break;
        default:
            break;
    }
    return "Can not open the Zolto application, error = " + std::to_string(code) + why;
}
