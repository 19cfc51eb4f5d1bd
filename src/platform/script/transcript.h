#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform::script {

// What the user would have seen, one line at a time. Each line is written
// out at once, so a run that ends early still leaves everything up to there.
class Transcript {
  public:
    Transcript() = default;
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    ~Transcript();

    // Writes to standard output when path is empty.
    bool open(const std::string& path, std::string& error);

    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }

    // Why a line could not be written, or "" while all went out.
    const std::string& writeError() const { return writeError_; }

  private:
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
    std::vector<std::string> lines_;
    std::string writeError_;
};

// A text in double quotes with '"', '\', control characters and "${"
// escaped as the script language writes them, so a transcript line never
// breaks and reads back unchanged.
std::string quote(const std::string& text);

}  // namespace platform::script
