// A scene record kept across frames. A save reset or a cloud download replaces the stored records, so a record of
// the store is looked up again on every use: the stored progress's base record or raid record, whichever it was when
// set. A record the store does not hold (a copy, a test's own record) is read as given and stays its owner's to keep
// alive.
#pragma once

#include "framework/save/RecordRef.h"

namespace vexa {

class GameProgressSave;
class SceneSave;

class SceneSaveRef {
public:
    SceneSaveRef() = default;
    SceneSaveRef(SceneSave& save);

    // Null when never set, or when the store no longer holds a progress record.
    SceneSave* Get() const;

private:
    enum class Kind { None, Own, Base, Raid };

    Kind _kind = Kind::None;
    RecordRef<GameProgressSave> _progress;
    SceneSave* _own = nullptr;
};

}  // namespace vexa
