/*
 * Answers each option by calling its stored check through one helper, with nothing cached.
 */
#include "game/flow/game/GameSettings.h"

#include <utility>

namespace vexa {
namespace {

// Emptiness is tested first, because calling an empty std::function throws.
bool Ask(const GameSettings::Check& check) {
    return !check || check();
}

}  // namespace

GameSettings::GameSettings(Check musicCheck, Check soundCheck, Check hapticCheck)
    : _musicCheck(std::move(musicCheck)), _soundCheck(std::move(soundCheck)), _hapticCheck(std::move(hapticCheck)) {}

bool GameSettings::IsMusicEnabled() const {
    return Ask(_musicCheck);
}
bool GameSettings::IsSoundEnabled() const {
    return Ask(_soundCheck);
}
bool GameSettings::IsHapticEnabled() const {
    return Ask(_hapticCheck);
}

}  // namespace vexa
