#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// File search over one directory with a wildcard pattern, like the run-time
// library's find-first / find-next: "/x/y/*.vts", "books\\VELM???.EXE".
// The directory part is resolved case-blind (paths.h); the name part is
// matched case-blind, '*' standing for any run of characters and '?' for one
// character; "*.*" matches every name, with or without a dot.
namespace platform {

struct FoundFile {
    std::string name;  // as spelled on disk
    std::string path;  // directory + "/" + name
    bool isDirectory = false;
    bool readOnly = false;
    std::uintmax_t size = 0;
};

enum class SearchKind {
    Files,            // regular files only
    FilesAndFolders,  // files and directories (without "." and "..")
    Folders,          // directories only, with ".." unless the directory is "/"
};

bool wildcardMatch(std::string_view pattern, std::string_view name);

// Every match, sorted by name (byte order); empty when the directory is
// missing or unreadable.
std::vector<FoundFile> findFiles(std::string_view pattern, SearchKind kind = SearchKind::Files);

// find-first / find-next over the same result.
class FileSearch {
  public:
    // False when nothing matches.
    bool first(std::string_view pattern, SearchKind kind = SearchKind::Files);
    // False when there are no more matches.
    bool next();
    // The current match; an empty record when there is none.
    const FoundFile& found() const;

  private:
    std::vector<FoundFile> results_;
    size_t index_ = 0;
};

}  // namespace platform
