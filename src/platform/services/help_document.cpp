#include "platform/services/help_document.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parseContext(const std::string& text, unsigned long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v > 0xFFFFFFFFull) return false;
    out = static_cast<unsigned long>(v);
    return true;
}

HelpLoadResult failed(const std::string& path, int line, const std::string& why) {
    HelpLoadResult r;
    r.error = path + (line > 0 ? ":" + std::to_string(line) : "") + ": " + why;
    return r;
}

}  // namespace

const HelpTopic* HelpDocument::topic(unsigned long context) const {
    for (const HelpTopic& t : topics)
        if (t.context == context) return &t;
    return nullptr;
}

const HelpTopic& HelpDocument::contents() const {
    const HelpTopic* t = topic(contentsContext);
    return t ? *t : topics.front();
}

HelpLoadResult parseHelpDocument(const std::string& text, const std::string& path) {
    HelpDocument doc;
    doc.path = path;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool sawMagic = false;
    bool haveContents = false;
    int contentsLine = 0;
    std::set<unsigned long> seen;
    std::string paragraph;
    auto endParagraph = [&] {
        if (!paragraph.empty() && !doc.topics.empty())
            doc.topics.back().paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trimmed(raw);
        if (!sawMagic) {
            if (line.empty()) continue;
            if (line != "VELM HELP 1") return failed(path, lineNo, "not a help document");
            sawMagic = true;
            continue;
        }
        if (!line.empty() && line[0] == '#') continue;
        if (line.rfind("@topic", 0) == 0) {
            endParagraph();
            std::string rest = trimmed(line.substr(6));
            size_t space = rest.find_first_of(" \t");
            std::string number = rest.substr(0, space);
            HelpTopic t;
            if (!parseContext(number, t.context))
                return failed(path, lineNo, "the topic needs a context number");
            if (!seen.insert(t.context).second)
                return failed(path, lineNo, "context number " + number + " is used twice");
            t.title = space == std::string::npos ? "" : trimmed(rest.substr(space));
            doc.topics.push_back(std::move(t));
            continue;
        }
        if (doc.topics.empty()) {
            if (line.empty()) continue;
            if (line.rfind("title:", 0) == 0) {
                doc.title = trimmed(line.substr(6));
            } else if (line.rfind("contents:", 0) == 0) {
                if (!parseContext(trimmed(line.substr(9)), doc.contentsContext))
                    return failed(path, lineNo, "contents needs a context number");
                haveContents = true;
                contentsLine = lineNo;
            } else {
                return failed(path, lineNo, "text before the first @topic");
            }
            continue;
        }
        if (line.empty()) {
            endParagraph();
        } else {
            if (!paragraph.empty()) paragraph += ' ';
            paragraph += line;
        }
    }
    endParagraph();
    if (!sawMagic) return failed(path, 0, "not a help document");
    if (doc.topics.empty()) return failed(path, 0, "the document has no topics");
    if (!haveContents)
        doc.contentsContext = doc.topics.front().context;
    else if (!doc.topic(doc.contentsContext))
        return failed(path, contentsLine, "the contents topic does not exist");
    HelpLoadResult r;
    r.document = std::move(doc);
    return r;
}

HelpLoadResult loadHelpDocument(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed(path, 0, std::strerror(errno));
    std::ostringstream all;
    all << in.rdbuf();
    return parseHelpDocument(all.str(), path);
}

}  // namespace platform
