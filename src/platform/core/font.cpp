#include "platform/core/font.h"


namespace platform {

Font CreateFontIndirect(const LogFont& description) { return {description, true}; }

Font FontOfPoints(const std::string& face, int pointSize, bool bold, bool italic) {
    LogFont lf;
    // Points at 96 pixels per inch; a negative height is the character height.
    lf.height = -(pointSize * 96 + 36) / 72;
    lf.weight = bold ? 700 : 400;
    lf.italic = italic;
    lf.faceName = face;
    return CreateFontIndirect(lf);
}

}  // namespace platform
