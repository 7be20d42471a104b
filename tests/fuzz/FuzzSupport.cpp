/*
 * Mutes the log once per process and turns a fuzz input into a registered record type plus the
 * text to read as it.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa::fuzz {

void Quiet() {
    static const bool done = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)done;
}

const engine::TypeInfo* PickRecord(const std::uint8_t* data, std::size_t size, const std::string_view* names,
                                   std::size_t count, std::string_view& text) {
    // Guards both the read of data[0] and the remainder by count; text is left as the caller set
    // it.
    if (size == 0 || count == 0) return nullptr;
    std::size_t pick = size % count;
    text = std::string_view(reinterpret_cast<const char*>(data), size);
    // With 17 names, a first byte of 3 picks names[3] and is cut off; a first byte of 200 in a
    // 20-byte input picks 20 % 17 = 3 and stays in the text.
    if (data[0] < count) {
        pick = data[0];
        text.remove_prefix(1);
    }
    return engine::TypeRegistry::Find(std::string(names[pick]));
}

}  // namespace vexa::fuzz
