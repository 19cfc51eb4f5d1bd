#include "engine/api/file_outcome.h"

#include <unordered_map>

#include "engine/result_codes.h"

namespace engine::api {

namespace {

std::string& lastFailure() {
    static std::string reason;
    return reason;
}

std::unordered_map<SSHandle, std::string>& notes() {
    static std::unordered_map<SSHandle, std::string> byHandle;
    return byHandle;
}

bool isFileCode(int code) {
    return (code >= ReadFailed && code <= UnknownFileType) || code == PathTooLong ||
           code == BadFileName;
}

}  // namespace

void rememberFileFailure(std::string reason) {
    lastFailure() = std::move(reason);
}

std::string resultTextWithReason(int code) {
    std::string text = resultCodeText(code);
    if (isFileCode(code) && !lastFailure().empty()) text += ": " + lastFailure();
    return text;
}

void rememberReadNote(SSHandle hss, std::string note) {
    if (note.empty())
        notes().erase(hss);
    else
        notes()[hss] = std::move(note);
}

const std::string& readNote(SSHandle hss) {
    static const std::string none;
    auto it = notes().find(hss);
    return it == notes().end() ? none : it->second;
}

}  // namespace engine::api
