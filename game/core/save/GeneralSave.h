// `GeneralSave` (key "GENERAL_SAVE"): whether the app was rated and the intro shown, and the total play
// time in whole seconds (added by the store's SaveAll, compared by the cloud copy).
#pragma once

#include <cstdint>

#include "framework/save/IPlayTimeRecord.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GeneralSave : public IPlayTimeRecord {
public:
    bool AppRated() const { return _appRated; }
    void SetAppRated() { _appRated = true; }
    bool IntroShown() const { return _introShown; }
    void SetIntroShown() { _introShown = true; }
    std::int64_t PlayTime() const { return _playTime; }
    // Called only by the save store's SaveAll.
    void AddPlayTime(std::int64_t seconds) override { _playTime += seconds; }

    bool operator==(const GeneralSave&) const = default;
    static void Reflect(engine::TypeBuilder<GeneralSave>& t);

private:
    bool _appRated = false;
    bool _introShown = false;
    std::int64_t _playTime = 0;
};

}  // namespace vexa
