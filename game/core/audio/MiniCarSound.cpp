/*
 * Turns the car's movement into the pitch of its engine loop. Enabling starts the loop and records
 * the position, each update measures speed from the position change and smooths it twice, and
 * disabling stops the loop. The same transform goes to the start, pitch and stop calls.
 */
#include "game/core/audio/MiniCarSound.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Defaulted here because the header only forward-declares SoundEffect, which is a complete type in
// this file.
MiniCarSound::MiniCarSound() = default;
MiniCarSound::~MiniCarSound() = default;

void MiniCarSound::OnEnable() {
    if (SoundEffect* loop = _carLoopSound.Get()) SoundEffect::Play3D(loop, &transform(), &transform(), 1.0f, 1.0f);
    // Taken afresh on each enable, so a car moved while disabled does not read as a burst of speed
    // on its first frame.
    _lastPosition = transform().position();
}

void MiniCarSound::Update() {
    const engine::Vector3 position = transform().position();
    const float dt = engine::Time::deltaTime();
    // A frame with no game time (paused) tells nothing about speed: dividing by it would put NaN into the smoothing
    // for good, and the pitch would freeze for the rest of the session.
    if (dt > 0.0f) {
        const float speed = glm::distance(position, _lastPosition) / dt;
        // Share of the gap closed this frame: 5 per second at dt 0.02 gives 0.1. The cap at 1
        // keeps a long frame from overshooting the target.
        const float factor = std::clamp(_smoothingSpeed * dt, 0.0f, 1.0f);
        // std::clamp needs its lower bound first, so the ends are sorted in case they are
        // configured in reverse.
        const float lo = std::min(_minPitchSpeed, _maxPitchSpeed);
        const float hi = std::max(_minPitchSpeed, _maxPitchSpeed);
        _smoothedSpeed += (std::clamp(speed, lo, hi) - _smoothedSpeed) * factor;
        float t = 0.0f;
        // Skipped for equal ends, which would divide by zero; t then stays 0 and the target is
        // _minPitch. With the defaults, a smoothed speed of 2 gives t 0.5 and a target pitch of
        // 1.25.
        if (_maxPitchSpeed > _minPitchSpeed)
            t = std::clamp((_smoothedSpeed - _minPitchSpeed) / (_maxPitchSpeed - _minPitchSpeed), 0.0f, 1.0f);
        const float target = _minPitch + (_maxPitch - _minPitch) * t;
        _smoothedPitch += (target - _smoothedPitch) * factor;
        _smoothedPitch = std::clamp(_smoothedPitch, std::min(_minPitch, _maxPitch), std::max(_minPitch, _maxPitch));
    }
    _lastPosition = position;
    if (IAudioPlayback* playback = Audio::CurrentPlayback())
        playback->MultiplyPitch(_carLoopSound.Get(), _smoothedPitch, &transform(), nullptr);
}

void MiniCarSound::OnDisable() {
    if (SoundEffect* loop = _carLoopSound.Get()) SoundEffect::Stop(loop, 0.0f, &transform());
}

void MiniCarSound::Reflect(engine::TypeBuilder<MiniCarSound>& t) {
    t.Field("_carLoopSound", &MiniCarSound::_carLoopSound)
        .Field("_minPitchSpeed", &MiniCarSound::_minPitchSpeed)
        .Field("_maxPitchSpeed", &MiniCarSound::_maxPitchSpeed)
        .Field("_minPitch", &MiniCarSound::_minPitch)
        .Field("_maxPitch", &MiniCarSound::_maxPitch)
        .Field("_smoothingSpeed", &MiniCarSound::_smoothingSpeed);
}

namespace {
const engine::TypeRegistrar<MiniCarSound> registrar("MiniCarSound");
}  // namespace

}  // namespace vexa
