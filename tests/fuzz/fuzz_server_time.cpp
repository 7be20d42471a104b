// A downloaded answer of the time service read for its Unix time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/HttpResponse.h"
#include "publishing/KorvelServerManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    engine::HttpResponse answer;
    answer.outcome = engine::HttpOutcome::Answered;
    answer.status = 200;
    answer.body.assign(reinterpret_cast<const char*>(data), size);
    (void)vexa::KorvelServerManager::ReadServerTime(answer);
    return 0;
}
