// `SettingsSave` (key "SETTINGS_SAVE"): the player's music, sound and haptics switches. A new record is
// written as {"_haptics":true,"_music":true,"_sounds":true}; a text without one of them reads it as false.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SettingsSave {
public:
    bool Music() const { return _music; }
    bool Sounds() const { return _sounds; }
    bool Haptics() const { return _haptics; }
    void SetMusic(bool value) { _music = value; }
    void SetSounds(bool value) { _sounds = value; }
    void SetHaptics(bool value) { _haptics = value; }

    bool operator==(const SettingsSave&) const = default;
    static void Reflect(engine::TypeBuilder<SettingsSave>& t);

private:
    bool _music = true;
    bool _sounds = true;
    bool _haptics = true;
};

}  // namespace vexa
