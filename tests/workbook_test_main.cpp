// The main of every test binary that links the engine's sheet files: the
// workbook reader and writer linked into it are its workbook functions, as
// the program's start installs the module's.
#include <gtest/gtest.h>

#include "engine/file/workbook/linked_workbooks.h"

int main(int argc, char** argv) {
    engine::installLinkedWorkbooks();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
