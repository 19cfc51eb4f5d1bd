#include "engine/file/native/sheet_read_ahead.h"

#include <future>
#include <mutex>
#include <new>

#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "engine/model/clock.h"
#include "platform/services/paths.h"

namespace engine {

namespace {

std::mutex g_lock;
std::future<std::unique_ptr<ReadAhead>> g_pending;  // guarded by g_lock

std::unique_ptr<ReadAhead> readNow(const std::string& path) {
    try {
        auto ahead = std::make_unique<ReadAhead>();
        ahead->path = platform::resolvePath(path);
        if (readWholeFile(ahead->path, ahead->bytes, nullptr) != Ok) return nullptr;
        if (!looksNative(ahead->bytes)) return nullptr;
        ahead->year = currentYear();
        int16_t type = FileTypeNone;
        if (readSheetBytes(path, ahead->bytes, ahead->sheet, type) != Ok) return nullptr;
        // What the clock gave the sheet would be older than a read now.
        if (ahead->sheet.hasVolatileFormulas()) return nullptr;
        return ahead;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The pending read ahead, waited for; nullptr when there is none.
std::unique_ptr<ReadAhead> takePending() {
    std::future<std::unique_ptr<ReadAhead>> pending;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        pending = std::move(g_pending);
    }
    return pending.valid() ? pending.get() : nullptr;
}

}  // namespace

void readAhead(const std::string& path) {
    takePending();
    std::future<std::unique_ptr<ReadAhead>> started;
    try {
        started = std::async(std::launch::async, readNow, path);
    } catch (const std::system_error&) {
        return;  // no thread to be had: the file is read when asked for
    }
    std::lock_guard<std::mutex> guard(g_lock);
    g_pending = std::move(started);
}

void dropReadAhead() {
    takePending();
}

std::unique_ptr<ReadAhead> takeReadAhead(const std::string& resolvedPath, std::string_view bytes,
                                         int year) {
    std::unique_ptr<ReadAhead> ahead = takePending();
    if (!ahead || ahead->path != resolvedPath || ahead->bytes != bytes || ahead->year != year)
        return nullptr;
    return ahead;
}

}  // namespace engine
