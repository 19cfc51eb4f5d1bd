#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "icon/icon_picture.h"
#include "icon/png_writer.h"
#include "platform/core/resources.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

// A bitmap enlarged `scale` times on a button-face ground.
png::Picture render(const Bitmap& bitmap, int scale) {
    png::Picture p;
    p.width = bitmap.width * scale;
    p.height = bitmap.height * scale;
    p.pixels.assign(static_cast<std::size_t>(p.width * p.height), 0xFFD4D0C8u);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t c = paletteColor(bitmap.rows[static_cast<std::size_t>(y / scale)]
                                                      [static_cast<std::size_t>(x / scale)])
                                  .value_or(0);
            if (c) p.pixels[static_cast<std::size_t>(y * p.width + x)] = c;
        }
    return p;
}

struct Coverage {
    int opaque = 0;
    int transparent = 0;
};
Coverage coverage(const Bitmap& b) {
    Coverage c;
    for (const std::string& row : b.rows)
        for (char ch : row) (ch == '.' ? c.transparent : c.opaque)++;
    return c;
}

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override {
        resources().clear();
        RegisterVelmResources();
        dir = std::filesystem::current_path() / "resources_pictures_png";
        std::filesystem::create_directories(dir);
    }
    std::filesystem::path dir;
};

TEST_F(Pictures, ToolBarGlyphsAreWellFormedDistinctDrawings) {
    std::set<std::vector<std::string>> seen;
    for (int command : velm::kToolBarCommands) {
        const Bitmap* b = resources().bitmap(command);
        ASSERT_NE(b, nullptr) << command;
        EXPECT_EQ(b->width, 20) << command;
        EXPECT_EQ(b->height, 20) << command;
        EXPECT_TRUE(isWellFormed(*b)) << command;
        Coverage c = coverage(*b);
        EXPECT_GE(c.opaque, 40) << command << " draws too little to be seen";
        EXPECT_GE(c.transparent, 40) << command << " hides the button face";
        EXPECT_TRUE(seen.insert(b->rows).second) << command << " repeats another glyph";
    }
}

TEST_F(Pictures, IconAndHelpCursor) {
    const Bitmap* icon = resources().icon(velm::kMainIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_TRUE(isWellFormed(*icon));

    const CursorResource* cursor = resources().cursor(velm::kHelpCursor);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->image.width, 32);
    EXPECT_EQ(cursor->image.height, 32);
    EXPECT_TRUE(isWellFormed(cursor->image));
    // The hot spot is the arrow's tip: the top-left pixel that is drawn.
    EXPECT_EQ(cursor->hotSpot, (Point{0, 0}));
    EXPECT_NE(cursor->image.rows[0][0], '.');
    EXPECT_EQ(cursor->image.rows[0].find_first_not_of('.'), 0u);
}

// The desktop's icon sizes: whole multiples repeat each pixel, smaller sizes
// average what a pixel covers, and transparency lends no colour.
TEST(IconSizes, ScaledDrawingAveragesWhatEachPixelCovers) {
    const Bitmap drawing{4, 4, {"kkww", "kkww", "R...", "...."}};
    struct Case {
        int size;
        std::vector<std::uint32_t> pixels;
    };
    const Case cases[] = {
        {4,
         {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF,
          0xFFFFFFFF, 0xFFFF0000, 0, 0, 0, 0, 0, 0, 0}},
        {2, {0xFF000000, 0xFFFFFFFF, 0x40FF0000, 0}},
        {1, {0x8F8E7171}},
    };
    for (const Case& c : cases) {
        png::Picture picture = png::drawScaled(drawing, c.size);
        EXPECT_EQ(picture.width, c.size);
        EXPECT_EQ(picture.height, c.size);
        EXPECT_EQ(picture.pixels, c.pixels) << c.size;
    }
    png::Picture doubled = png::drawScaled(drawing, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(doubled.pixels[std::size_t(y * 8 + x)],
                      paletteColor(drawing.rows[std::size_t(y / 2)][std::size_t(x / 2)]))
                << x << "," << y;
    // Half a pixel's cover at 1.5 times: the edge is a blend of its two sides.
    png::Picture widened = png::drawScaled(Bitmap{2, 1, {"kS"}}, 3);
    EXPECT_EQ(widened.pixels[1], 0xFF404040u);
}

// Renders every picture into resources_pictures_png/ (one file each and a strip
// of the tool bar) for a person to look at, and checks the files decode.
TEST_F(Pictures, RenderToPng) {
    std::vector<std::pair<std::string, const Bitmap*>> all;
    for (int command : velm::kToolBarCommands)
        all.push_back({"bitmap_" + std::to_string(command), resources().bitmap(command)});
    all.push_back({"icon_1001", resources().icon(velm::kMainIcon)});
    all.push_back({"cursor_24000", &resources().cursor(velm::kHelpCursor)->image});

    png::Picture strip;
    strip.width = 16 * 24 * 2;
    strip.height = 24 * 2;
    strip.pixels.assign(static_cast<std::size_t>(strip.width * strip.height), 0xFFD4D0C8u);
    int x0 = 4;
    for (const auto& [name, bitmap] : all) {
        ASSERT_NE(bitmap, nullptr) << name;
        png::Picture big = render(*bitmap, 8);
        std::filesystem::path file = dir / (name + ".png");
        ASSERT_TRUE(png::writePng(file.string(), big)) << file;

        std::vector<unsigned char> bytes = png::encodePng(big);
        ASSERT_GT(bytes.size(), 33u);
        auto be32 = [&](std::size_t at) {
            return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
        };
        EXPECT_EQ(be32(16), big.width);
        EXPECT_EQ(be32(20), big.height);
        // The image data inflates back to the pixels written.
        std::size_t idatLength = static_cast<std::size_t>(be32(33));
        std::vector<unsigned char> raw(static_cast<std::size_t>(big.height * (1 + 4 * big.width)));
        uLongf rawSize = static_cast<uLongf>(raw.size());
        ASSERT_EQ(uncompress(raw.data(), &rawSize, &bytes[41], static_cast<uLong>(idatLength)),
                  Z_OK);
        EXPECT_EQ(rawSize, raw.size());
        EXPECT_EQ(raw[1 + 2],
                  static_cast<unsigned char>(big.pixels[0]));  // blue of the first pixel

        if (bitmap->width == 20) {
            png::Picture small = render(*bitmap, 2);
            for (int y = 0; y < small.height; ++y)
                for (int x = 0; x < small.width; ++x)
                    strip.pixels[static_cast<std::size_t>((y + 4) * strip.width + x0 + x)] =
                        small.pixels[static_cast<std::size_t>(y * small.width + x)];
            x0 += small.width + 8;
        }
    }
    EXPECT_TRUE(png::writePng((dir / "toolbar.png").string(), strip));
}

}  // namespace
