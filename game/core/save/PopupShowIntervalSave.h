// `PopupShowIntervalSave` (key "POPUP_INSTANCE_SAVE"): the record kept for pop-ups shown at intervals. No pop-up of
// the game keeps anything in it yet; it is stored, uploaded and downloaded like every other record, so that a copy
// of a game that does fill it passes through unchanged.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PopupShowIntervalSave {
public:
    bool operator==(const PopupShowIntervalSave&) const = default;
    static void Reflect(engine::TypeBuilder<PopupShowIntervalSave>& t);
};

}  // namespace vexa
