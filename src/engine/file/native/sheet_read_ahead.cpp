#include "engine/file/native/sheet_read_ahead.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <new>

#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "engine/model/clock.h"
#include "platform/services/paths.h"
#include "platform/services/processors.h"

namespace engine {

namespace {

struct Pending {
    std::string path;         // as resolved
    std::uintmax_t size = 0;  // of the file when the read began
    std::future<std::unique_ptr<ReadAhead>> read;
};

std::mutex g_lock;
std::deque<Pending> g_pending;  // in the order they were started; guarded by g_lock

// Runs on a thread of its own, on a sheet of its own: what it calls keeps no
// state shared between sheets beyond the case-blind folder look-ups (locked).
std::unique_ptr<ReadAhead> readNow(const std::string& resolved) {
    try {
        auto ahead = std::make_unique<ReadAhead>();
        ahead->path = resolved;
        if (readWholeFile(ahead->path, ahead->bytes, nullptr) != Ok) return nullptr;
        if (!looksNative(ahead->bytes)) return nullptr;
        ahead->year = currentYear();
        int16_t type = FileTypeNone;
        if (readSheetBytes(resolved, ahead->bytes, ahead->sheet, type) != Ok) return nullptr;
        // What the clock gave the sheet would be older than a read now.
        if (ahead->sheet.hasVolatileFormulas()) return nullptr;
        return ahead;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Takes the pending reads out of the queue up to and including the first of
// `resolved` (all of them when `resolved` is null); none when `resolved` is
// not pending.
std::deque<Pending> takeUpTo(const std::string* resolved) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto end = g_pending.end();
    if (resolved) {
        end = std::find_if(g_pending.begin(), g_pending.end(),
                           [&](const Pending& p) { return p.path == *resolved; });
        if (end == g_pending.end()) return {};
        ++end;
    }
    std::deque<Pending> taken(std::make_move_iterator(g_pending.begin()),
                              std::make_move_iterator(end));
    g_pending.erase(g_pending.begin(), end);
    return taken;
}

}  // namespace

std::size_t readsAheadAtOnce() {
    // One processor is left for the program's own thread; on one alone,
    // reads side by side would gain nothing and take a sheet's memory each.
    const int others = platform::processorsToRunOn() - 1;
    return std::clamp<std::size_t>(others > 0 ? std::size_t(others) : 1, 1, kMostReadAhead);
}

void readAhead(const std::string& path) {
    std::string resolved = platform::resolvePath(path);
    std::error_code failed;
    std::uintmax_t size = std::filesystem::file_size(resolved, failed);
    if (failed) size = 0;
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_pending.size() >= readsAheadAtOnce()) return;
    std::uintmax_t pendingBytes = 0;
    for (const Pending& p : g_pending) {
        if (p.path == resolved) return;
        pendingBytes += p.size;
    }
    // A sheet takes some ten times its file in memory: a read beside others
    // waits while they would pass the budget together.
    if (!g_pending.empty() && pendingBytes + size > kReadAheadBytes) return;
    try {
        auto read = std::async(std::launch::async, readNow, resolved);
        g_pending.push_back({std::move(resolved), size, std::move(read)});
    } catch (const std::system_error&) {
        // no thread to be had: the file is read when asked for
    } catch (const std::bad_alloc&) {
    }
}

void dropReadAhead() {
    takeUpTo(nullptr);  // each waited for as it goes
}

std::unique_ptr<ReadAhead> takeReadAhead(const std::string& resolvedPath, std::string_view bytes,
                                         int year) {
    std::deque<Pending> taken = takeUpTo(&resolvedPath);
    if (taken.empty()) return nullptr;
    std::unique_ptr<ReadAhead> ahead = taken.back().read.get();
    if (!ahead || ahead->bytes != bytes || ahead->year != year) return nullptr;
    return ahead;
}

}  // namespace engine
