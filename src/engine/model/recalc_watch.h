#pragma once

// A long recalculation shows that it is working and can be stopped. The
// model tells the installed watch when a recalculation begins and ends and
// asks it now and then whether to go on; the desktop's watch shows the
// hourglass and polls the Escape key. Without a watch nothing is asked.
namespace engine {

class RecalcWatch {
  public:
    virtual ~RecalcWatch() = default;
    virtual void begin() = 0;
    // false stops the recalculation.
    virtual bool proceed() = 0;
    virtual void end() = 0;
};

// The watch of the recalculations made on the calling thread (nullptr:
// none); other threads' have none. The watch must outlive its use.
void setRecalcWatch(RecalcWatch* watch);

}  // namespace engine
