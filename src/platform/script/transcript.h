#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform::script {

// What the user would have seen, one line at a time. Each line is written
// out at once, so a run that ends early still leaves everything up to there.
class Transcript {
  public:
    // Writes to standard output when path is empty.
    bool open(const std::string& path, std::string& error);
    ~Transcript();

    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
    std::vector<std::string> lines_;
};

// A text in double quotes with '"', '\', control characters and "${"
// escaped as the script language writes them, so a transcript line never
// breaks and reads back unchanged.
std::string quote(const std::string& text);

}  // namespace platform::script
