#pragma once

// The registrars RegisterVelmResources calls in turn, each defined in a file of its own.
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
