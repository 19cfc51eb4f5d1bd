#pragma once

#include <string>

// Parts of the program built as shared libraries in the program's own
// folder and loaded when first needed.
namespace platform {

// The folder of the running program's executable, without a trailing slash;
// empty when it cannot be found.
std::string programFolder();

class ProgramModule {
  public:
    // Loads `fileName` from the program's folder, every symbol bound at
    // once; on failure ok() is false and error() says why.
    // The module stays loaded until the program ends: what it made (Qt's
    // threads and plug-ins, handlers it installed) may outlive this object.
    explicit ProgramModule(const std::string& fileName);
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    bool ok() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // The module's function `name`, or nullptr (error() then says why).
    template <typename Function>
    Function function(const char* name) {
        return reinterpret_cast<Function>(symbol(name));
    }

  private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
