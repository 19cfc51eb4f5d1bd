// The shipped chart program: its command line, and started by Tools | Chart
// from a ledger block the way a user does it, drawing the block into a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "../desktop/desktop_app.h"
#include "../shell_command.h"

namespace fs = std::filesystem;

namespace {

const std::string kChart = std::string(VELM_BIN_DIR) + "/velm-chart";
const std::string kVelm = std::string(VELM_BIN_DIR) + "/velm";

class ChartProgram : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_chart_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string env() const {
        return "cd '" + dir.string() + "' && env QT_QPA_PLATFORM=offscreen HOME='" +
               (dir / "home").string() + "' XDG_RUNTIME_DIR= VELM_INI='" +
               (dir / "VELM.ini").string() + "' ";
    }
    fs::path dir;
};

// How much of the picture is not background, and how many colours it has.
struct Look {
    double inked = 0;
    size_t colours = 0;
};

Look lookAt(const QImage& image) {
    std::set<QRgb> colours;
    long inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            colours.insert(c);
            if (qGray(c) < 200) ++inked;
        }
    return {double(inked) / (image.width() * image.height()), colours.size()};
}

TEST_F(ChartProgram, HelpSaysHowAndCellsWithoutNumbersAreRefused) {
    CommandRun help = runShellCommand(env() + "'" + kChart + "' --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("24324 or paste"), std::string::npos) << help.out;

    write("words.txt", "Rent\trent\r\nPhone\tphone\r\n");
    CommandRun refused =
        runShellCommand(env() + "'" + kChart + "' --input words.txt --save out.png 2>&1");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.out.find("no column of numbers"), std::string::npos) << refused.out;
    EXPECT_FALSE(fs::exists(dir / "out.png"));

    CommandRun wrong = runShellCommand(env() + "'" + kChart + "' --type pie 2>&1");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.out.find("--type takes bar or line"), std::string::npos);

    write("cells.txt", "Month\tDebit\r\nJan\t10\r\nFeb\t30\r\n");
    CommandRun pdf = runShellCommand(env() + "'" + kChart +
                                     "' --type line --input cells.txt --save out.pdf 2>&1");
    EXPECT_EQ(pdf.exitCode, 0) << pdf.out;
    CommandRun info = runShellCommand("pdfinfo '" + (dir / "out.pdf").string() + "'");
    EXPECT_NE(info.out.find("Pages:"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    CommandRun text = runShellCommand("pdftotext '" + (dir / "out.pdf").string() + "' -");
    EXPECT_NE(text.out.find("Feb"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Debit"), std::string::npos) << text.out;
}

TEST_F(ChartProgram, ToolsChartStartsItAndItDrawsTheLedgerBlock) {
    desktop_test::app();
    write("VELM.ini", "[Chart]\nPath=" + kChart + "\n");
    write("chart.script",
          "menu \"File|Sheet|New\"\n"
          "click-cell B3\nfocus 106\ntype \"Description\"\nkey Enter\n"
          "click-cell C3\nfocus 106\ntype \"Code\"\nkey Enter\n"
          "click-cell D3\nfocus 106\ntype \"Debit\"\nkey Enter\n"
          "click-cell B4\nfocus 106\ntype \"Office rent\"\nkey Enter\n"
          "click-cell C4\nfocus 106\ntype \"rent\"\nkey Enter\n"
          "click-cell D4\nfocus 106\ntype \"$450.00\"\nkey Enter\n"
          "click-cell B5\nfocus 106\ntype \"Telephone\"\nkey Enter\n"
          "click-cell C5\nfocus 106\ntype \"phone\"\nkey Enter\n"
          "click-cell D5\nfocus 106\ntype \"62.5\"\nkey Enter\n"
          "click-cell B6\nfocus 106\ntype \"Paper\"\nkey Enter\n"
          "click-cell C6\nfocus 106\ntype \"paper\"\nkey Enter\n"
          "click-cell D6\nfocus 106\ntype \"1,210.25\"\nkey Enter\n"
          "drag-cells B3 D6\n"
          "menu \"Tools|Chart\"\n"
          "expect file clipboard.txt contains \"Office rent\\trent\\t$450.00\"\n");
    CommandRun velm = runShellCommand(
        env() + "VELM_CLIPBOARD_FILE=clipboard.txt VELM_CHART_SAVE=chart.png '" + kVelm +
        "' --script chart.script --transcript transcript.txt < /dev/null 2>&1");
    ASSERT_EQ(velm.exitCode, 0) << velm.out;

    // The chart program runs on its own; it saves the chart whole, then ends.
    const fs::path png = dir / "chart.png";
    for (int i = 0; i < 300 && !fs::exists(png); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(png)) << "the chart program saved no chart";
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(800, 600));
    const Look look = lookAt(image);
    EXPECT_GT(look.inked, 0.05) << "the bars and labels cover little of the picture";
    EXPECT_GT(look.colours, 8u);
    // The tallest bar, for Paper, stands in the right third of the picture.
    bool barOnTheRight = false;
    for (int x = image.width() * 2 / 3; x < image.width() && !barOnTheRight; ++x)
        barOnTheRight = image.pixelColor(x, image.height() / 3).blue() > 180 &&
                        image.pixelColor(x, image.height() / 3).red() < 100;
    EXPECT_TRUE(barOnTheRight);
    fs::copy_file(png, desktop_test::screenshotPath("chart_from_ledger_block.png").toStdString(),
                  fs::copy_options::overwrite_existing);
}

}  // namespace
