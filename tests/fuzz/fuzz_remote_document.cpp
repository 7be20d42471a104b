// A downloaded remote configuration document read over the sections in force and into the game's record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/remote/Remote.h"
#include "publishing/KorvelRemoteJSONConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    vexa::Remote::ResetForTests();
    vexa::KorvelRemoteJSONConfig document;
    document.game_config = &vexa::Remote::Config();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Twice, as a stored copy and then a download are read over one another.
    (void)document.Apply(text);
    (void)document.Apply(text);
    return 0;
}
