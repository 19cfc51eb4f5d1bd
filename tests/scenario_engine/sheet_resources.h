#pragma once

namespace sheet_host {

// Registers the host's menu and the sheet dialog its frame shows.
void defineSheetResources();

}  // namespace sheet_host
