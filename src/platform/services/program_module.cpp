#include "platform/services/program_module.h"

#include <dlfcn.h>

#include "platform/services/version_info.h"

namespace platform {

std::string programFolder() {
    std::string path = currentExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

ProgramModule::ProgramModule(const std::string& fileName) {
    std::string folder = programFolder();
    if (folder.empty()) {
        error_ = "the program's folder is not known, so " + fileName + " cannot be loaded";
        return;
    }
    std::string path = folder + "/" + fileName;
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : path + ": cannot be loaded";
    }
}

void* ProgramModule::symbol(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* found = ::dlsym(handle_, name);
    if (!found) {
        const char* why = ::dlerror();
        error_ = why ? why : std::string(name) + " is missing from the module";
    }
    return found;
}

}  // namespace platform
