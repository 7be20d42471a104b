// The content reader: a scene or template file and the build list, checked the way a load checks them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/BuildSettings.h"
#include "engine/content/SceneDocument.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::SceneDocument::Parse(text, "scenes/Fuzz.json");
    (void)engine::BuildSettings::Parse(text, "build.json");
    return 0;
}
