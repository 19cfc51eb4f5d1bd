// velm_icon SIZE OUT.png: draws the main window's icon SIZE pixels square.

#include <cstdio>
#include <cstdlib>

#include "icon/icon_picture.h"
#include "resources/velm_resources.h"

int main(int argc, char** argv) {
    // A wrong number of arguments gives 0, and so does atoi for text that is no number, so the
    // range check below catches them all.
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 1 || size > 1024) {
        std::fputs("usage: velm_icon SIZE OUT.png   (SIZE from 1 to 1024)\n", stderr);
        return 2;
    }
    // Has to come before the lookup, which finds only registered resources.
    RegisterVelmResources();
    const platform::Bitmap* icon = platform::resources().icon(velm::kMainIcon);
    if (!icon || !platform::isWellFormed(*icon)) {
        std::fputs("velm_icon: the program has no well-formed main icon\n", stderr);
        return 1;
    }
    if (!png::writePng(argv[2], png::drawScaled(*icon, size))) {
        std::fprintf(stderr, "velm_icon: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
