#pragma once

namespace platform {

enum class CursorShape { Arrow, Hourglass, Resource };

// A cursor handle: a standard shape or a cursor resource by number.
struct Cursor {
    CursorShape shape = CursorShape::Arrow;
    int resourceId = 0;  // CursorShape::Resource only
    bool operator==(const Cursor&) const = default;

    static Cursor arrow() { return {}; }
    static Cursor hourglass() { return {CursorShape::Hourglass, 0}; }
};

// The cursor resource numbered id; `ok` is false (and the cursor the arrow)
// when the registry has no such cursor.
struct LoadedCursor {
    Cursor cursor;
    bool ok = false;
};
LoadedCursor LoadCursor(int resourceId);

}  // namespace platform
