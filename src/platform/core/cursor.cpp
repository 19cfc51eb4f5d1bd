/*
 * Wraps a cursor number as a handle, falling back to the arrow for unregistered numbers.
 */
#include "platform/core/cursor.h"

#include "platform/core/resources.h"

namespace platform {

LoadedCursor LoadCursor(int resourceId) {
    if (!resources().cursor(resourceId)) return {Cursor::arrow(), false};
    return {Cursor{CursorShape::Resource, resourceId}, true};
}

}  // namespace platform
