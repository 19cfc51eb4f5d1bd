#pragma once

#include <string>
#include <utility>
#include <vector>

// Reading back a written workbook for checks: its zip members and whether
// each parses as XML (libxml2, no network, no external entities).
namespace workbook_xml {

using Member = std::pair<std::string, std::string>;  // name, bytes

// Every member of the zip file at `path`; false when it is no readable zip.
bool readMembers(const std::string& path, std::vector<Member>& members);

// The parser's first complaint about `xml`, "" when it is well-formed XML.
std::string problemIn(const std::string& xml);

// "member: problem" for every member that is no well-formed XML (all of a
// workbook's members are XML), or the one line "not a zip file".
std::vector<std::string> problemsIn(const std::string& path);

}  // namespace workbook_xml
