// velm-workbook-reader: reads the workbook on its standard input and writes
// the sheet it holds, or why it cannot be read, on its standard output. The
// workbook reader starts it afresh for every workbook (see isolated_read.h).

#include "engine/file/workbook/isolated_read.h"

int main() {
    return engine::serveIsolatedRead(0, 1);
}
