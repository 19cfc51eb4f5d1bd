// Reading workbooks through `vts convert` (the workbook reader in its helper
// process, then the sheet written as comma-separated text), side by side with
// the converter of a peer spreadsheet program, `ssconvert`, when it is
// installed:
//   - an OpenDocument spreadsheet of a 16,384-row ledger (date, description,
//     code, amount, a formula on it, a second amount) written as LibreOffice
//     writes one, converted to .csv by both programs, seven times each, the
//     two taking turns: median, fastest and slowest wall time, median peak
//     memory and, where valgrind is installed, instructions (callgrind);
//   - the largest workbooks this program reads and the hostile ones it
//     refuses: a full sheet of 16,384 x 256 numbers, a workbook whose sheet
//     says it unpacks to 400 MB, one text of 120 MB: result, time and peak
//     memory (of any workbook read under 1 GB).
//
//   bench_workbook_read [RUNS]

#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- a zip archive with deflated parts ---------------------------------------

void put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::string deflated(const std::string& bytes) {
    z_stream z = {};
    deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, uLong(bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct Part {
    std::string name, bytes;
    bool stored = false;
};

std::string zipOf(const std::vector<Part>& parts) {
    std::string out, directory;
    for (const Part& p : parts) {
        std::string packed = p.stored ? p.bytes : deflated(p.bytes);
        uint32_t crc = uint32_t(
            ::crc32(0, reinterpret_cast<const Bytef*>(p.bytes.data()), uInt(p.bytes.size())));
        uint32_t offset = uint32_t(out.size());
        for (bool central : {false, true}) {
            std::string& to = central ? directory : out;
            put32(to, central ? 0x02014b50 : 0x04034b50);
            if (central) put16(to, 20);
            put16(to, 20);
            put16(to, 0);
            put16(to, p.stored ? 0 : 8);
            put32(to, 0);
            put32(to, crc);
            put32(to, uint32_t(packed.size()));
            put32(to, uint32_t(p.bytes.size()));
            put16(to, uint32_t(p.name.size()));
            put16(to, 0);
            if (central) {
                put16(to, 0);
                put32(to, 0);
                put32(to, 0);
                put32(to, offset);
            }
            to += p.name;
        }
        out += packed;
    }
    uint32_t start = uint32_t(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put32(out, 0);
    put16(out, uint32_t(parts.size()));
    put16(out, uint32_t(parts.size()));
    put32(out, uint32_t(directory.size()));
    put32(out, start);
    put16(out, 0);
    return out;
}

// ---- the workbooks -------------------------------------------------------------

const char* const kCodes[] = {"a=5yr", "e=tele", "e=util", "e=office", "e=car", "inc"};
const char* const kItems[] = {"Office chair",    "Telephone bill", "Electricity, March",
                              "Paper and toner", "Fuel",           "Sale to customer"};

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// A 16,384-row ledger as LibreOffice writes it: every cell styled, the text
// shown beside each value, every row filled out to the last of its 16,384
// columns and the rows after it to the last of its 1,048,576.
std::string ledgerOds(int rows) {
    const std::string ns =
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
        "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" "
        "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\"";
    const std::string textProps =
        "<style:text-properties fo:color=\"#000000\" style:text-outline=\"false\" "
        "style:font-name=\"Arial\" fo:font-size=\"10pt\" fo:font-style=\"normal\" "
        "fo:text-shadow=\"none\" style:text-underline-style=\"none\" fo:font-weight=\"normal\"/>";
    std::string c =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content " + ns +
        " office:version=\"1.3\"><office:automatic-styles>"
        "<style:style style:name=\"co1\" style:family=\"table-column\">"
        "<style:table-column-properties style:column-width=\"0.889in\"/></style:style>"
        "<style:style style:name=\"ro1\" style:family=\"table-row\">"
        "<style:table-row-properties style:row-height=\"0.178in\" "
        "style:use-optimal-row-height=\"true\"/></style:style>"
        "<number:date-style style:name=\"N37\"><number:month/><number:text>/</number:text>"
        "<number:day/><number:text>/</number:text><number:year number:style=\"long\"/>"
        "</number:date-style>"
        "<style:style style:name=\"ce1\" style:family=\"table-cell\" "
        "style:parent-style-name=\"Default\" style:data-style-name=\"N37\">" +
        textProps +
        "</style:style><style:style style:name=\"ce2\" style:family=\"table-cell\" "
        "style:parent-style-name=\"Default\">" +
        textProps +
        "</style:style></office:automatic-styles><office:body><office:spreadsheet>"
        "<table:table table:name=\"Sheet1\" table:style-name=\"ta1\">"
        "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"16384\" "
        "table:default-cell-style-name=\"Default\"/>";
    auto cell = [&](const std::string& attrs, const std::string& shown) {
        c += "<table:table-cell table:style-name=\"ce2\" " + attrs + "><text:p>" + shown +
             "</text:p></table:table-cell>";
    };
    for (int r = 1; r <= rows; ++r) {
        int month = 1 + r % 12, day = 1 + r % 28;
        double amount = r % 1000 + (r % 100) / 100.0, second = r % 37 + 0.5;
        double adjusted = double(std::llround(amount * 0.75 * 100)) / 100;
        char date[16];
        std::snprintf(date, sizeof date, "1996-%02d-%02d", month, day);
        std::string row = std::to_string(r);
        c += "<table:table-row table:style-name=\"ro1\">"
             "<table:table-cell table:style-name=\"ce1\" office:value-type=\"date\" "
             "office:date-value=\"" +
             std::string(date) + "\" calcext:value-type=\"date\"><text:p>" + std::to_string(month) +
             "/" + std::to_string(day) + "/1996</text:p></table:table-cell>";
        std::string item = std::string(kItems[r % 6]) + " " + row;
        cell("office:value-type=\"string\" calcext:value-type=\"string\"", item);
        cell("office:value-type=\"string\" calcext:value-type=\"string\"", kCodes[r % 6]);
        cell("office:value-type=\"float\" office:value=\"" + number(amount) +
                 "\" calcext:value-type=\"float\"",
             number(amount));
        cell("table:formula=\"of:=ROUND([.D" + row +
                 "]*0.75;2)\" office:value-type=\"float\" "
                 "office:value=\"" +
                 number(adjusted) + "\" calcext:value-type=\"float\"",
             number(adjusted));
        cell("office:value-type=\"float\" office:value=\"" + number(second) +
                 "\" calcext:value-type=\"float\"",
             number(second));
        c += "<table:table-cell table:number-columns-repeated=\"16378\"/></table:table-row>";
    }
    c += "<table:table-row table:style-name=\"ro1\" table:number-rows-repeated=\"" +
         std::to_string(1048576 - rows - 1) +
         "\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"
         "<table:table-row table:style-name=\"ro1\"><table:table-cell "
         "table:number-columns-repeated=\"16384\"/></table:table-row></table:table>"
         "<table:named-expressions/></office:spreadsheet></office:body>"
         "</office:document-content>";
    std::string styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles " +
                         ns +
                         " office:version=\"1.3\"><office:styles><style:style "
                         "style:name=\"Default\" style:family=\"table-cell\">" +
                         textProps + "</style:style></office:styles></office:document-styles>";
    std::string manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                  {"content.xml", c},
                  {"styles.xml", styles},
                  {"META-INF/manifest.xml", manifest}});
}

const char kTypes[] =
    "<?xml version=\"1.0\"?><Types "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>";
const char kRootRels[] =
    "<?xml version=\"1.0\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const char kWorkbook[] =
    "<?xml version=\"1.0\"?><workbook "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char kWorkbookRels[] =
    "<?xml version=\"1.0\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";

std::string xlsxOf(const std::string& sheetData, const std::string& texts) {
    std::string sheet =
        "<?xml version=\"1.0\"?><worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
        sheetData + "</sheetData></worksheet>";
    std::string sst =
        "<?xml version=\"1.0\"?><sst "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
        texts + "</sst>";
    return zipOf({{"[Content_Types].xml", kTypes},
                  {"_rels/.rels", kRootRels},
                  {"xl/workbook.xml", kWorkbook},
                  {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                  {"xl/worksheets/sheet1.xml", sheet},
                  {"xl/sharedStrings.xml", sst}});
}

std::string columnName(int col) {
    std::string s;
    for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), char('A' + (col - 1) % 26));
    return s;
}

// Every cell of the sheet a number: 4,194,304 cells.
std::string fullSheetXlsx() {
    std::string data;
    std::vector<std::string> columns;
    for (int c = 1; c <= 256; ++c) columns.push_back(columnName(c));
    for (int r = 1; r <= 16384; ++r) {
        std::string row = std::to_string(r);
        data += "<row r=\"" + row + "\">";
        for (int c = 0; c < 256; ++c)
            data +=
                "<c r=\"" + columns[size_t(c)] + row + "\"><v>" + std::to_string(c) + "</v></c>";
        data += "</row>";
    }
    return xlsxOf(data, "");
}

// Eight cells showing one text of 120 MB.
std::string bigTextXlsx() {
    std::string data = "<row r=\"1\">";
    for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H"})
        data += "<c r=\"" + std::string(c) + "1\" t=\"s\"><v>0</v></c>";
    data += "</row>";
    return xlsxOf(data, "<si><t>" + std::string(size_t(120) << 20, 'x') + "</t></si>");
}

// A small workbook whose sheet, by the archive's table of contents, unpacks
// to 400 MB.
std::string claimedBombXlsx() {
    std::string zip = xlsxOf(std::string(200000, ' '), "");
    const std::string name = "xl/worksheets/sheet1.xml";
    for (size_t at = 0; (at = zip.find("PK\x01\x02", at)) != std::string::npos; at += 4)
        if (zip.compare(at + 46, name.size(), name) == 0)
            for (int i = 0; i < 4; ++i)
                zip[at + 24 + size_t(i)] = char(((400u << 20) >> (8 * i)) & 0xFF);
    return zip;
}

// ---- running the programs ------------------------------------------------------

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
    int status = -1;
    double instructions = 0;  // 0 when not counted
};

bool onPath(const std::string& program) {
    const char* path = getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs argv quietly; with `countInstructions`, under valgrind's callgrind
// (the instructions of the program and of the programs it starts).
Run run(std::vector<std::string> argv, bool countInstructions, const fs::path& dir) {
    const fs::path counts = dir / "callgrind";
    if (countInstructions) {
        fs::remove_all(counts);
        fs::create_directories(counts);
        argv.insert(argv.begin(), {"valgrind", "--tool=callgrind", "--trace-children=yes",
                                   "--callgrind-out-file=" + (counts / "out.%p").string()});
    }
    Run r;
    // What this program holds would count as the child's until it starts
    // the program (the copy made for it is measured too).
    malloc_trim(0);
    std::fflush(stdout);
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    r.peakMegabytes = double(usage.ru_maxrss) / 1024;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (countInstructions)
        for (const auto& file : fs::directory_iterator(counts)) {
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);)
                if (line.rfind("summary: ", 0) == 0) r.instructions += std::atof(line.c_str() + 9);
        }
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int csvRows(const fs::path& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty();
    return n;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string vts = VELM_VTS;
    char pattern[] = "/tmp/velm-workbook-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path dir = pattern;
    const bool peer = onPath("ssconvert");
    const bool counting = onPath("valgrind");

    const fs::path ods = dir / "ledger.ods";
    writeFile(ods, ledgerOds(16384));
    std::printf("ledger.ods: 16,384 rows x 6 columns, %.0f KB\n",
                double(fs::file_size(ods)) / 1024);
    std::printf("%d runs each, taking turns%s%s\n\n", runs,
                peer ? "" : " (ssconvert is not installed)",
                counting ? "; instructions counted once each by valgrind's callgrind" : "");

    struct Program {
        const char* name;
        std::vector<std::string> argv;
        fs::path out;
        std::vector<double> seconds{}, peaks{}, instructions{};
        int failures = 0;
    };
    std::vector<Program> programs;
    programs.push_back(Program{"vts convert",
                               {vts, "convert", ods.string(), (dir / "velm.csv").string()},
                               dir / "velm.csv"});
    if (peer)
        programs.push_back(Program{"ssconvert",
                                   {"ssconvert", ods.string(), (dir / "peer.csv").string()},
                                   dir / "peer.csv"});
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            Run r = run(p.argv, false, dir);
            p.failures += r.status != 0;
            p.seconds.push_back(r.seconds);
            p.peaks.push_back(r.peakMegabytes);
        }
    }
    if (counting)
        for (Program& p : programs) p.instructions.push_back(run(p.argv, true, dir).instructions);
    std::printf("%-12s %10s %10s %10s %10s %14s %8s\n", "ods -> csv", "median s", "fastest",
                "slowest", "peak MB", "instructions", "rows");
    for (Program& p : programs) {
        std::printf("%-12s %10.3f %10.3f %10.3f %10.1f %14.0f %8d%s\n", p.name, median(p.seconds),
                    *std::min_element(p.seconds.begin(), p.seconds.end()),
                    *std::max_element(p.seconds.begin(), p.seconds.end()), median(p.peaks),
                    median(p.instructions), csvRows(p.out), p.failures ? "  FAILED" : "");
    }
    if (peer)
        std::printf(
            "ratio vts / ssconvert: time %.2f, peak memory %.2f, instructions %.2f\n",
            median(programs[0].seconds) / median(programs[1].seconds),
            median(programs[0].peaks) / median(programs[1].peaks),
            counting ? median(programs[0].instructions) / median(programs[1].instructions) : 0.0);

    std::printf("\n%-34s %8s %10s %10s\n", "large and hostile workbooks", "result", "seconds",
                "peak MB");
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"full sheet, 16,384 x 256 numbers", fullSheetXlsx()});
    cases.push_back({"sheet claiming to unpack to 400 MB", claimedBombXlsx()});
    cases.push_back({"one text of 120 MB in 8 cells", bigTextXlsx()});
    for (Case& c : cases) {
        fs::path in = dir / "case.xlsx", out = dir / "case.csv";
        writeFile(in, c.bytes);
        c.bytes.clear();
        c.bytes.shrink_to_fit();
        Run r = run({vts, "convert", in.string(), out.string()}, false, dir);
        std::printf("%-34s %8s %10.3f %10.1f\n", c.name, r.status == 0 ? "read" : "refused",
                    r.seconds, r.peakMegabytes);
        fs::remove(out);
    }
    fs::remove_all(dir);
    return 0;
}
