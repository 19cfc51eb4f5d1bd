#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

// Starting another program by its path, and sending it commands as lines on
// its standard input. The path is the program itself: it is never handed to
// a shell nor split into arguments; the program gets no arguments.
namespace platform {

class StartedProgram {
  public:
    StartedProgram(pid_t pid, int input);
    // Closes its input; a program still running is reaped when it ends.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Writes `line` and a line end; false when the program no longer reads.
    bool sendLine(std::string_view line);
    bool sendCommand(unsigned command) { return sendLine(std::to_string(command)); }
    // Ends its input (it reads end-of-file).
    void closeInput();
    // True until it has ended.
    bool running();
    // Waits for it to end; its exit status, or 128 + signal, or -1.
    int wait();

  private:
    pid_t pid_;
    int input_;
    bool reaped_ = false;
    int status_ = -1;
};

// Start codes: 32 and above mean started. Below 32, as the program's
// error chart reads them:
//   0 out of memory or the executable is damaged (any other failure)
//   2 the file was not found       3 the path (a directory on it) was not found
//   5 access denied (not executable, a directory)
//   8 not enough memory to start  11 not an executable the system can run
constexpr int kProgramStarted = 33;

struct ProgramStart {
    int code = 0;
    std::shared_ptr<StartedProgram> program;  // set when code >= 32
};

// Starts the program at `path` (either separator, found case-blind) in the
// current directory with this process's environment.
ProgramStart startProgram(std::string_view path);

// The program's start call: `commandLine` is the path alone; `show` is not
// used (the started program shows its own window). The program started last
// is kept in lastStartedProgram, where its commands are sent.
int WinExec(const char* commandLine, unsigned show);
std::shared_ptr<StartedProgram> lastStartedProgram();

}  // namespace platform
