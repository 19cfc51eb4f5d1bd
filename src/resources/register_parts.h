#pragma once

// Each part of RegisterVelmResources, one file each.
namespace velm::detail {

void registerMainMenu();
void registerStringTable();
void registerAccelerators();
void registerDialogs();
void registerAccountDialogs();
void registerDictionaryDialog();
void registerSeekDialogs();
void registerBreakManDialog();
void registerToolBarBitmaps();
void registerIconAndCursor();
void registerAboutDialog();
void registerPeriodDialog();
void registerImportDialog();
void registerCsvLayoutDialog();
void registerAssetDialogs();

}  // namespace velm::detail
