// Every example in docs/*.md runs as printed. The fenced blocks say what they
// are by the word after the opening fence:
//
//   ```script        a script, run by velm --script in a fresh folder; it must
//                    end with status 0, or the one a "# exit: N" line names
//   ```transcript    right after a script: the transcript the run must give
//   ```formula       formulas, one a line, each typed into a cell, where the
//                    edit line must then show it exactly as printed
//   ```file NAME     a file's text: later examples of the page find it as NAME
//   ```console       "$ vts ...", "$ velm ..." or "$ velm-chart ..." lines, each followed by what
//                    the command prints
//
// Other blocks (syntax outlines, plain indented text) are not run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Block {
    std::string kind;      // the first word after the fence
    std::string argument;  // the rest of the fence line
    std::string text;      // the lines between the fences, each ending in '\n'
    int line = 0;          // of the opening fence
};

std::vector<Block> fencedBlocks(const fs::path& page) {
    std::ifstream in(page);
    std::vector<Block> blocks;
    std::string line;
    int number = 0;
    Block* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            if (open) {
                open = nullptr;
                continue;
            }
            Block b;
            std::istringstream fence(line.substr(3));
            fence >> b.kind;
            std::getline(fence >> std::ws, b.argument);
            b.line = number;
            blocks.push_back(b);
            open = &blocks.back();
            continue;
        }
        if (open) open->text += line + "\n";
    }
    return blocks;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string shellQuoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The words of a command line as a shell splits plain and quoted words.
std::vector<std::string> commandWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : line) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

struct Result {
    int status = -1;
    std::string out;
};

// Runs velm or vts from the build in `folder` with the settings, date and
// home of a scenario run; standard output is captured.
Result run(const fs::path& folder, const std::vector<std::string>& words) {
    std::string command =
        "cd " + shellQuoted(folder.string()) +
        " && env -u VELM_PRINT_DIR VELM_TODAY=1997-03-15 VELM_INI=VELM.ini HOME=" +
        shellQuoted((folder / "home").string()) +
        " XDG_CONFIG_HOME=" + shellQuoted((folder / "config").string()) +
        " XDG_STATE_HOME=" + shellQuoted((folder / "state").string()) +
        " QT_QPA_PLATFORM=offscreen";
    for (size_t i = 0; i < words.size(); ++i)
        command +=
            " " + shellQuoted(i == 0 ? std::string(VELM_BIN_DIR) + "/" + words[0] : words[i]);
    command += " </dev/null 2>/dev/null";
    Result r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
        const int status = pclose(pipe);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

int expectedExit(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("# exit:", 0) == 0) return std::stoi(line.substr(7));
    return 0;
}

std::string scriptQuoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '$') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A script that types each formula into a cell of its own in column A of a
// new sheet and reads it back from the edit line. The '=' is its own key
// press, as a person presses it first.
std::string formulaScript(const std::string& formulas) {
    std::string script = "menu \"File|Sheet|New\"\n";
    std::istringstream lines(formulas);
    std::string formula;
    int row = 0;
    while (std::getline(lines, formula)) {
        if (formula.empty()) continue;
        const std::string cell = "A" + std::to_string(++row);
        script += "click-cell " + cell + "\nfocus 106\n";
        if (formula[0] == '=')
            script += "key =\ntype " + scriptQuoted(formula.substr(1)) + "\n";
        else
            script += "type " + scriptQuoted(formula) + "\n";
        script +=
            "key Enter\nclick-cell " + cell + "\nexpect text 102 " + scriptQuoted(formula) + "\n";
    }
    return script;
}

class Page {
  public:
    explicit Page(const fs::path& page) : page_(page) {
        folder_ = fs::path(VELM_BIN_DIR).parent_path() / "tests" / "docs_examples" / page.stem();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void runAll() {
        const std::vector<Block> blocks = fencedBlocks(page_);
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            const Block* next = i + 1 < blocks.size() ? &blocks[i + 1] : nullptr;
            if (b.kind == "script")
                runScript(b, b.text, next && next->kind == "transcript" ? next : nullptr);
            else if (b.kind == "formula")
                runScript(b, formulaScript(b.text), nullptr);
            else if (b.kind == "file")
                writeFile(folder_ / b.argument, b.text);
            else if (b.kind == "console")
                runConsole(b);
        }
    }

  private:
    std::string where(const Block& b) const {
        return page_.filename().string() + ":" + std::to_string(b.line);
    }

    // A fresh folder per script, holding the page's files.
    fs::path freshFolder(const Block& b) {
        fs::path dir = folder_ / ("line" + std::to_string(b.line));
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        fs::create_directories(dir / "config");
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
        return dir;
    }

    void runScript(const Block& b, const std::string& script, const Block* transcript) {
        const fs::path dir = freshFolder(b);
        writeFile(dir / "example.script", script);
        Result r =
            run(dir, {"velm", "--script", "example.script", "--transcript", "transcript.txt"});
        const std::string got = readFile(dir / "transcript.txt");
        EXPECT_EQ(r.status, expectedExit(script))
            << where(b) << ": the script ended with status " << r.status << "\n"
            << got;
        if (transcript) {
            EXPECT_EQ(got, transcript->text) << where(*transcript) << ": another transcript";
        }
    }

    void runConsole(const Block& b) {
        std::istringstream lines(b.text);
        std::string line, command, expected;
        auto finish = [&] {
            if (command.empty()) return;
            std::vector<std::string> words = commandWords(command);
            ASSERT_FALSE(words.empty());
            if (words[0] != "vts" && words[0] != "velm" && words[0] != "velm-chart") {
                ADD_FAILURE() << where(b)
                              << ": only vts, velm and velm-chart run here: " << command;
            } else {
                Result r = run(folder_, words);
                EXPECT_EQ(r.status, 0) << where(b) << ": " << command;
                EXPECT_EQ(r.out, expected) << where(b) << ": " << command;
            }
            command.clear();
            expected.clear();
        };
        while (std::getline(lines, line)) {
            if (line.rfind("$ ", 0) == 0) {
                finish();
                command = line.substr(2);
            } else {
                expected += line + "\n";
            }
        }
        finish();
    }

    fs::path page_;
    fs::path folder_;
};

TEST(DocsExamples, EveryMarkedExampleRunsAsPrinted) {
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VELM_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() != ".md") continue;
        ++pages;
        SCOPED_TRACE(entry.path().filename().string());
        Page(entry.path()).runAll();
    }
    EXPECT_GT(pages, 0);
}

// An example that is not marked would go unchecked: every code block is
// fenced and says what it is (```text for outlines that do not run).
TEST(DocsExamples, EveryCodeBlockSaysWhatItIs) {
    for (const auto& entry : fs::directory_iterator(fs::path(VELM_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() != ".md") continue;
        const std::string name = entry.path().filename().string();
        for (const Block& b : fencedBlocks(entry.path()))
            EXPECT_FALSE(b.kind.empty()) << name << ":" << b.line << ": a block without a word";
        std::ifstream in(entry.path());
        std::string line, previous;
        bool fenced = false;
        for (int number = 1; std::getline(in, line); ++number, previous = line) {
            if (line.rfind("```", 0) == 0) fenced = !fenced;
            if (!fenced && previous.empty() && line.rfind("    ", 0) == 0)
                ADD_FAILURE() << name << ":" << number << ": an indented block, not fenced";
        }
    }
}

// The README's layout table names every page of docs/ in its docs/ row.
TEST(DocsExamples, TheReadmeListsEveryPage) {
    std::ifstream in(fs::path(VELM_SOURCE_DIR) / "README.md");
    std::string line, row;
    while (std::getline(in, line))
        if (line.rfind("| `docs/` |", 0) == 0) row = line;
    ASSERT_FALSE(row.empty()) << "no docs/ row in the README's layout table";
    for (const auto& entry : fs::directory_iterator(fs::path(VELM_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() != ".md") continue;
        const std::string name = "`" + entry.path().filename().string() + "`";
        EXPECT_NE(row.find(name), std::string::npos) << name << " is not in the README's table";
    }
}

}  // namespace
