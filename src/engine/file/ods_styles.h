#pragma once

#include <string_view>

// What the workbook library leaves out of an OpenDocument spreadsheet's cell
// styles, read from the document's own XML: number formats, protection,
// wrapping, outlined and shadowed fonts.
namespace engine {

class Sheet;

// Gives the cells of the first table of `content` (content.xml) what their
// styles, found in `content` and `styles` (styles.xml), say of the above.
// The cells' values must be in `sheet` already.
void applyOpenDocumentStyles(std::string_view content, std::string_view styles, Sheet& sheet);

}  // namespace engine
