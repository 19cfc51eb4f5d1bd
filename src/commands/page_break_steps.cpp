#include "commands/page_break_steps.h"

namespace {

struct ActiveCell {
    std::int16_t row = 0;
    std::int16_t col = 0;
};

ActiveCell activeCell(engine::SSHandle hss) {
    ActiveCell at;
    if (engine::SSGETACTIVECELL(hss, &at.row, &at.col) != engine::Ok) at = {};
    return at;
}

}  // namespace

std::int16_t ClearBreaksAfterFirst(const BreakCalls& calls, std::int16_t* stuck) {
    std::int16_t found = 0;
    std::int16_t code = calls.next(1, &found);
    while (code == engine::Ok && found >= 1) {
        const std::int16_t removed = found;
        code = calls.place(removed);
        if (code == engine::Ok) code = calls.remove(removed);
        if (code == engine::Ok) code = calls.next(1, &found);
        if (code == engine::Ok && found == removed) {
            if (stuck) *stuck = removed;
            code = engine::NotAllowed;
        }
    }
    return code;
}

std::int16_t AddBreakAtActiveCell(engine::SSHandle hss, BreakMode mode) {
    if (mode == BreakMode::Both) return engine::SSADDPAGEBREAK(hss);
    const ActiveCell at = activeCell(hss);
    return mode == BreakMode::Column ? engine::SSADDCOLPAGEBREAK(hss, at.col)
                                     : engine::SSADDROWPAGEBREAK(hss, at.row);
}

std::int16_t RemoveBreakAtActiveCell(engine::SSHandle hss, BreakMode mode) {
    if (mode == BreakMode::Both) return engine::SSREMOVEPAGEBREAK(hss);
    const ActiveCell at = activeCell(hss);
    return mode == BreakMode::Column ? engine::SSREMOVECOLPAGEBREAK(hss, at.col)
                                     : engine::SSREMOVEROWPAGEBREAK(hss, at.row);
}

std::int16_t FindNextBreak(engine::SSHandle hss, BreakMode mode) {
    const ActiveCell at = activeCell(hss);
    std::int16_t next = 0;
    std::int16_t code = engine::Ok;
    if (mode != BreakMode::Row) {
        code = engine::SSNEXTCOLPAGEBREAK(hss, at.col, &next);
        if (code != engine::Ok) return code;
        if (at.row && next) return engine::SSSETACTIVECELL(hss, at.row, next);
        if (mode == BreakMode::Column) return engine::Ok;
    }
    next = 0;
    code = engine::SSNEXTROWPAGEBREAK(hss, at.row, &next);
    if (code != engine::Ok) return code;
    if (next && at.col) return engine::SSSETACTIVECELL(hss, next, at.col);
    return engine::Ok;
}

std::int16_t ClearAllBreaks(engine::SSHandle hss, StuckBreak* stuck) {
    auto home = [&] { return engine::SSSETACTIVECELL(hss, 1, 1); };
    std::int16_t at = 0;
    std::int16_t code = home();
    if (code == engine::Ok) {
        code = ClearBreaksAfterFirst(
            {[&](std::int16_t s, std::int16_t* n) { return engine::SSNEXTCOLPAGEBREAK(hss, s, n); },
             [&](std::int16_t c) { return engine::SSREMOVECOLPAGEBREAK(hss, c); },
             [&](std::int16_t c) { return engine::SSSETACTIVECELL(hss, 1, c); }},
            &at);
        if (at && stuck) *stuck = {false, at};
    }
    const std::int16_t back = home();
    if (code == engine::Ok) code = back;
    if (code == engine::Ok) {
        code = ClearBreaksAfterFirst(
            {[&](std::int16_t s, std::int16_t* n) { return engine::SSNEXTROWPAGEBREAK(hss, s, n); },
             [&](std::int16_t r) { return engine::SSREMOVEROWPAGEBREAK(hss, r); },
             [&](std::int16_t r) { return engine::SSSETACTIVECELL(hss, r, 1); }},
            &at);
        if (at && stuck) *stuck = {true, at};
    }
    const std::int16_t last = home();
    return code == engine::Ok ? last : code;
}
