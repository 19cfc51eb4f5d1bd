#pragma once

#include <memory>

namespace platform::qt {

// Printing through Qt for as long as the object lives: installs a print
// backend for runs under any host. Under the desktop host the host's own
// backend takes over while it runs. Where no Qt application exists when the
// first job starts (a run under the script host), one is made on the
// offscreen platform, so PDF files are written with no window system; it
// then lists no system printers, and it ends with this object.
class QtPrinting {
  public:
    QtPrinting();
    ~QtPrinting();
    QtPrinting(const QtPrinting&) = delete;
    QtPrinting& operator=(const QtPrinting&) = delete;

    class Backend;

  private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace platform::qt
