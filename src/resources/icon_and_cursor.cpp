#include "platform/core/resources.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

// clang-format off
// The main window's icon: an open ledger book.
const platform::Bitmap kLedgerIcon{32, 32, {
    "................................",
    "................................",
    "................................",
    "................................",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".kgwwwwwwwwwwwwkkwwwwwwwwwwwwgk.",
    ".kgwkkkkkkkkkkkkkkkkkkkkkkkkwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwBBRBBBBBRBBkkBBRBBBBBRBBwgk.",
    ".kgwwwRwwwwwRwwkkwwRwwwwwRwwwgk.",
    ".kgwwwwwwwwwwwwkkwwwwRRwwwwwwgk.",
    ".kgsssssssssssskkssssRRssssssgk.",
    ".kgggggggggggggkkggggRRgggggggk.",
    ".kkkkkkkkkkkkkkkkkkkkRRkkkkkkkk.",
    ".....................RR.........",
    "......................R.........",
    "................................",
}};

// The context-help cursor: an arrow with a question mark; the hot spot is
// the arrow's tip.
const platform::Bitmap kHelpCursorImage{32, 32, {
    "k...............................",
    "kk..............................",
    "kwk.............................",
    "kwwk............................",
    "kwwwk...........................",
    "kwwwwk........wwwwwww...........",
    "kwwwwwk......wkkkkkkkw..........",
    "kwwwwwwk....wkkkkkkkkkw.........",
    "kwwwwwwwk..wkkkwwwwkkkkw........",
    "kwwwwwwwwk.wkkkw..wwkkkw........",
    "kwwwwwwwwwk.www....wkkkw........",
    "kwwwwwwkkkkk......wkkkkw........",
    "kwwwkwwk.........wkkkkw.........",
    "kwwk.kwwk.......wkkkkw..........",
    "kwk..kwwk.......wkkkw...........",
    "kk....kwwk......wkkkw...........",
    "k.....kwwk.......www............",
    ".......kwwk.....wwwww...........",
    ".......kwwk.....wkkkw...........",
    "........kk......wkkkw...........",
    ".................www............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
}};
// clang-format on

}  // namespace

void registerIconAndCursor() {
    platform::resources().addIcon(kMainIcon, kLedgerIcon);
    platform::resources().addCursor(kHelpCursor,
                                    platform::CursorResource{kHelpCursorImage, {0, 0}});
}

}  // namespace velm::detail
