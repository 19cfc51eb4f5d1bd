#pragma once

// Installs the workbook reader and writer linked into this program (with
// their libraries) as its workbook functions: for the tests and tools; the
// program itself loads them as a module.
namespace engine {
void installLinkedWorkbooks();
}
