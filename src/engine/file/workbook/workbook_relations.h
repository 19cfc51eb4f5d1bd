#pragma once

#include <string>

#include "engine/file/zip/zip_directory.h"

// The relationships of an Office Open XML workbook (its "_rels/*.rels"
// parts), which say where the workbook's parts are.
namespace engine {

// Why the workbook cannot be read by its relationships, "" when it can:
// one points outside the archive ("../../etc/passwd") or names a part the
// archive does not hold ("/etc/passwd" names the part etc/passwd). Those
// that point outside the workbook on purpose (TargetMode="External", a link
// to a web page) are not looked at.
std::string relationshipRefusal(const StoredArchive& archive);

}  // namespace engine
