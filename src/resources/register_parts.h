#pragma once

// Each part of RegisterVelmResources, one file each.
namespace velm::detail {

void registerMainMenu();
void registerStringTable();
void registerAccelerators();
void registerDialogs();
void registerBreakManDialog();
void registerToolBarBitmaps();
void registerIconAndCursor();

}  // namespace velm::detail
