#pragma once

#include <optional>
#include <string>
#include <vector>

// Help documents of our own: UTF-8 text files of topics.
//
//   VELM HELP 1                 first line, required
//   title: VELM Help            optional, the document's title
//   contents: 0                 optional, the contents topic's context number
//                               (default: the first topic)
//   # a comment line, anywhere
//   @topic 0 Contents           a topic: context number (0 .. 4294967295), title
//   Text of a paragraph; lines that follow each other
//   are joined with one blank.
//
//   A blank line starts the next paragraph.
//   @topic 24333 Saving a sheet
//   ...
//
// A context number is the program's command number, so each command has its
// topic. Context numbers are unique within a document.
namespace platform {

struct HelpTopic {
    unsigned long context = 0;
    std::string title;
    std::vector<std::string> paragraphs;
};

struct HelpDocument {
    std::string path;
    std::string title;
    unsigned long contentsContext = 0;
    std::vector<HelpTopic> topics;  // in file order; never empty once loaded

    const HelpTopic* topic(unsigned long context) const;
    const HelpTopic& contents() const;
};

struct HelpLoadResult {
    std::optional<HelpDocument> document;
    std::string error;  // why it could not be loaded, with the line number
};

HelpLoadResult loadHelpDocument(const std::string& path);
HelpLoadResult parseHelpDocument(const std::string& text, const std::string& path);

}  // namespace platform
