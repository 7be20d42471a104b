// The developer debugger: key handling and a debug menu. In this build it removes its own object as soon as it
// becomes active and its key handling is off, so neither is reachable in play.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class DebugUI;

class Debugger : public engine::Component {
public:
    // Developer time offsets; nothing reads them.
    struct Data {
        bool useTimeOffset = false;
        std::int64_t timeOffset = 0;
        int daysOffset = 0;
        int hoursOffset = 0;
        int minutesOffset = 0;
    };

    // The developer record, loaded on first use; absent in this build (no save record holds it).
    static Data* DebugData();
    static void LoadPrefs(bool force);

    void OpenUI();
    // Left shift held and `key` down this frame.
    static bool KeyShift(engine::KeyCode key);

    void OnEnable() override;
    void Update() override;

    virtual bool AcceptKeyPresses() const { return false; }
    // Whether the keys were looked at.
    virtual bool HandleKeyPresses();
    virtual void CreateDebugUI() = 0;
    virtual void Restart() = 0;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<Debugger>& t);

protected:
    engine::Ref<DebugUI> debugUi;

private:
    void SaveAllToData();
    void LoadFromFile() {}

    bool _keyPressesEnabled = true;
    bool _initialized = false;
    static std::unique_ptr<Data> _debugData;
    static bool _dataInitialized;
};

}  // namespace vexa
