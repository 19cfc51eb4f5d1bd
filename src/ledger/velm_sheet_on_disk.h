#pragma once

#include <string>

#include "platform/services/file_stamp.h"

namespace platform {
class TWindow;
}

// What a save over a sheet's own file does once the file on disk has been
// looked at.
enum class SaveCheck { Write, SaveAs, Cancel };

// The file the sheet in the view was read from (or last written to), as it
// was then: a save over it first looks whether another program changed it.
class SheetOnDisk {
  public:
    // The sheet now matches the file at `path`.
    void remember(const std::string& path);
    void forget();

    // Before the sheet is written to `path`: when that is the remembered file
    // and it changed on disk since, asks whether to overwrite it, save under
    // another name or cancel.
    SaveCheck beforeOverwrite(platform::TWindow* owner, const std::string& path) const;

  private:
    std::string path_;  // resolved; empty: nothing remembered
    platform::FileStamp stamp_;
};
