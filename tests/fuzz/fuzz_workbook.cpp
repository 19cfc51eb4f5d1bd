// Feeds arbitrary texts to the workbook writer: the input, cut at 0xFF bytes,
// gives a typed entry, a formula's string, a font name, a number format, the
// title, the header, the footer and more entries. Whatever the writer writes
// must be a zip whose every part is well-formed XML.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/workbook/xlsx_writer.h"
#include "engine/model/sheet.h"
#include "workbook_xml.h"

namespace {

std::vector<std::string> partsOf(std::string_view bytes) {
    std::vector<std::string> parts(8);
    size_t at = 0;
    for (char c : bytes) {
        if (c == '\xff' && at + 1 < parts.size())
            ++at;
        else
            parts[at] += c;
    }
    return parts;
}

std::string quotedLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// A private directory for the written workbook, removed at exit.
class Scratch {
  public:
    Scratch() {
        const char* base = getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/velm-fuzz-XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) std::abort();
        dir_ = buf.data();
        file_ = dir_ + "/book.xlsx";
    }
    ~Scratch() {
        ::unlink(file_.c_str());
        ::rmdir(dir_.c_str());
    }
    const std::string& file() const { return file_; }

  private:
    std::string dir_, file_;
};

const std::string& scratchFile() {
    static const Scratch scratch;
    return scratch.file();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    std::vector<std::string> p =
        partsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Sheet s;
    s.setEntry(1, 1, p[0]);
    s.setEntry(2, 1, "=" + quotedLiteral(p[1]));
    s.setEntry(3, 1, "=" + quotedLiteral(p[1]) + "&A1");
    s.setNumber(4, 1, 1234.5);
    s.applyStyle(engine::RangeRef{{1, 1}, {4, 1}}, [&](engine::Style& st) {
        st.font.face = p[2];
        st.numberFormat = p[3];
    });
    s.settings().title = p[4];
    s.pageSetup().header = p[5];
    s.pageSetup().footer = p[6];
    s.setColText(1, p[7]);
    s.setEntry(5, 2, p[7]);

    std::string bytes;
    if (engine::writeXlsx(s, bytes) != engine::Ok) return 0;
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) std::abort();
    }
    std::vector<std::string> problems = workbook_xml::problemsIn(scratchFile());
    if (!problems.empty()) {
        for (const std::string& problem : problems) fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
