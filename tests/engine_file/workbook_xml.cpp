#include "workbook_xml.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <unzip.h>

namespace workbook_xml {

bool readMembers(const std::string& path, std::vector<Member>& members) {
    members.clear();
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) return false;
    bool ok = true;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            ok = false;
            break;
        }
        std::string bytes;
        char buf[65536];
        int n;
        while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0) bytes.append(buf, size_t(n));
        if (unzCloseCurrentFile(zip) != UNZ_OK || n < 0) ok = false;
        members.emplace_back(name, std::move(bytes));
    }
    unzClose(zip);
    return ok && !members.empty();
}

namespace {
void quiet(void*, xmlErrorPtr) {}
}  // namespace

std::string problemIn(const std::string& xml) {
    xmlSetStructuredErrorFunc(nullptr, quiet);
    xmlResetLastError();
    xmlDocPtr doc = xmlReadMemory(xml.data(), int(xml.size()), "part.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    std::string problem;
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        problem = e && e->message ? "line " + std::to_string(e->line) + ": " + e->message
                                  : "does not parse";
        while (!problem.empty() && problem.back() == '\n') problem.pop_back();
    }
    xmlFreeDoc(doc);
    return problem;
}

std::vector<std::string> problemsIn(const std::string& path) {
    std::vector<Member> members;
    if (!readMembers(path, members)) return {"not a zip file"};
    std::vector<std::string> problems;
    for (const auto& [name, bytes] : members) {
        std::string problem = problemIn(bytes);
        if (!problem.empty()) problems.push_back(name + ": " + problem);
    }
    return problems;
}

}  // namespace workbook_xml
