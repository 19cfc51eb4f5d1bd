#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/file_outcome.h"

namespace engine {

int16_t SSERRORNUMBERTOTEXT(int16_t code, char* buffer, int16_t length) {
    return api::copyText(api::resultTextWithReason(code), buffer, length);
}

}  // namespace engine
