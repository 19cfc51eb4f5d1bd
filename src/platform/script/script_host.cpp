#include "platform/script/script_host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/key_state.h"
#include "platform/core/print_surface.h"
#include "platform/script/help_log.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_runner.h"
#include "platform/services/clipboard.h"

namespace platform::script {

namespace {

// Installs the runner as the host for the life of the run.
class Installed {
  public:
    explicit Installed(Host& host) { installHost(&host); }
    ~Installed() { installHost(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

// Standard error names the script; the transcript, like every other
// failure line, only the line.
int scriptError(const std::string& transcriptPath, const std::string& scriptPath,
                const std::string& text) {
    std::fprintf(stderr, "velm: %s: %s\n", scriptPath.c_str(), text.c_str());
    if (!transcriptPath.empty()) {
        Transcript transcript;
        std::string error;
        if (transcript.open(transcriptPath, error)) transcript.line("error: " + text);
    }
    return ScriptMalformed;
}

}  // namespace

int runScript(const std::string& scriptPath, const std::string& transcriptPath, int argc,
              char** argv, ProgramMain program) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in)
        return scriptError(transcriptPath, scriptPath,
                           std::string("cannot read the script: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();

    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string scriptDir = fs::absolute(fs::path(scriptPath), ec).parent_path().string();
    auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "SCRIPT_DIR") return scriptDir;
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        return std::nullopt;
    };
    ParseResult parsed = parseScript(text.str(), lookup);
    if (!parsed.ok) return scriptError(transcriptPath, scriptPath, parsed.error);

    Transcript transcript;
    std::string error;
    if (!transcript.open(transcriptPath, error)) return scriptError({}, scriptPath, error);

    // Printed pages never reach a real printer: PDF files go into the
    // current directory unless the environment or the script names a folder.
    if (!std::getenv(kPrintFolderVariable))
        ::setenv(kPrintFolderVariable, fs::current_path(ec).c_str(), 1);

    // Every run starts with all keys up, the lock keys off and an empty
    // clipboard of its own.
    keyState().reset();
    clipboard::setBackend(nullptr);
    clipboard::clear();
    ScriptRunner runner(std::move(parsed.script), transcript, scriptPath);
    Installed installed(runner);
    HelpLog help(transcript);
    runner.queueLeadingAnswers();
    int result = 0;
    try {
        result = program(argc, argv);
    } catch (const RunAborted& abort) {
        result = runner.aborted(abort);
    }
    const int status = runner.finish(result);
    // A transcript cut short is a failed run, whatever the program did.
    if (!transcript.writeError().empty()) {
        std::fprintf(stderr, "velm: %s: the transcript could not be written: %s\n",
                     scriptPath.c_str(), transcript.writeError().c_str());
        return status ? status : ScriptMalformed;
    }
    return status;
}

int runScriptCommandLine(int argc, char** argv, ProgramMain program) {
    std::string script, transcript;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && !std::strcmp(argv[i], "--script")) {
            script = argv[++i];
            continue;
        }
        if (i + 1 < argc && !std::strcmp(argv[i], "--transcript")) {
            transcript = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: %s --script SCRIPT [--transcript FILE] [ARG...]\n", argv[0]);
        return 2;
    }
    args.push_back(nullptr);
    return runScript(script, transcript, static_cast<int>(args.size()) - 1, args.data(), program);
}

}  // namespace platform::script
