#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "engine/file/sheet_file.h"
#include "engine/model/sheet.h"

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

// Saves `source` once, then opens the file at every step of the benchmark;
// check(opened) tells whether the opened sheet is right.
template <typename Check>
void openRepeatedly(benchmark::State& state, const engine::Sheet& source, const char* name,
                    Check check) {
    TempFile file(name);
    if (engine::writeSheetFile(file.path(), source, engine::FileTypeNative) != engine::Ok) {
        state.SkipWithError("could not write the sheet");
        return;
    }
    for (auto _ : state) {
        engine::Sheet s;
        int16_t type = 0;
        if (engine::readSheetFile(file.path(), s, type) != engine::Ok) {
            state.SkipWithError("read failed");
            return;
        }
        if (!check(s)) state.SkipWithError("the opened sheet is wrong");
    }
}

}  // namespace bench
