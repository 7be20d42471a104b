// Which scene owns a world object: the base, a raid, or neither.
#pragma once

namespace vexa {

enum class ObjectOwner { Invalid = 0, Base = 1, Raid = 2 };
enum class SpriteIndexForText { Mutagen = 0, House = 1, Meat = 2 };

}  // namespace vexa
