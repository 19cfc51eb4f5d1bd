#pragma once

#include <optional>
#include <string>
#include <string_view>

// Walking an XML text a tag at a time, for reading the few things of a
// workbook part that the workbook library leaves out. The text has been
// read by the library already; nothing here trusts it to be well-formed.
namespace engine::xml {

struct Tag {
    std::string_view name;   // "table:table-cell"
    std::string_view attrs;  // everything after the name
    bool closing = false;    // </name>
    bool empty = false;      // <name/>
    size_t end = 0;          // just after the '>'
};

// The next tag from `at` (comments and declarations skipped); false at the end.
bool nextTag(std::string_view xml, size_t& at, Tag& tag);

// The text with its character references and the five named ones resolved.
std::string decoded(std::string_view text);

// The value of the attribute `name` ("table:style-name"), decoded.
std::optional<std::string> attr(const Tag& tag, std::string_view name);

// The same as written, character references and all.
std::optional<std::string_view> rawAttr(const Tag& tag, std::string_view name);

}  // namespace engine::xml
