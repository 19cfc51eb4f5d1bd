#pragma once

namespace platform::demo {

// Registers the demo's menu, accelerators, dialogs, strings and bitmaps.
void defineDemoResources();

}  // namespace platform::demo
