// `HuntType`: the kinds of hunt, by the resource they are for; key of the hunt icons and hunt quests.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class HuntType : int {
    Meat = 0,
    Mutagen = 1,
    Seeds = 2,
    Circuit = 3,
};

}  // namespace vexa
