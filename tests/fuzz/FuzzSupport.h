// What every fuzz harness shares: a quiet log, and the record type an input picks with its first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace vexa::fuzz {

// Once per process: the log goes nowhere (readers report every bad input) and nothing prints.
void Quiet();

// The registered record among `names` an input is read as. A first byte below `count` picks it and the rest is the
// text (the seeds are written so); any other input is read whole, as the record its length picks. Null when that
// record is not registered.
const engine::TypeInfo* PickRecord(const std::uint8_t* data, std::size_t size, const std::string_view* names,
                                   std::size_t count, std::string_view& text);

}  // namespace vexa::fuzz
