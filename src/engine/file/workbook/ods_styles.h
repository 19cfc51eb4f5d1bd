#pragma once

#include <memory>
#include <string_view>

// What the workbook library leaves out of an OpenDocument spreadsheet's cell
// styles, read from the document's own XML: number formats, protection,
// wrapping, outlined and shadowed fonts.
namespace engine {

class Sheet;

// The styles of the cells of the first table of `content` (content.xml), as
// found in `content` and `styles` (styles.xml): all that is needed of the
// two, so that they can be let go before the sheet is built.
struct OpenDocumentCellStyles;
std::shared_ptr<const OpenDocumentCellStyles> gatherOpenDocumentStyles(std::string_view content,
                                                                       std::string_view styles);

// Gives the cells what their styles say of the above. The cells' values
// must be in `sheet` already.
void applyOpenDocumentStyles(const OpenDocumentCellStyles& styles, Sheet& sheet);
void applyOpenDocumentStyles(std::string_view content, std::string_view styles, Sheet& sheet);

}  // namespace engine
