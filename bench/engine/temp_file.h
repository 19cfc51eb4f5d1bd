#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace bench {

// A file in a folder of its own under /tmp, both removed at the end.
class TempFile {
  public:
    explicit TempFile(const char* name) {
        char dir[] = "/tmp/velm-bench-XXXXXX";
        if (mkdtemp(dir)) dir_ = dir;
        path_ = dir_ + "/" + name;
    }
    ~TempFile() {
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string dir_, path_;
};

}  // namespace bench
