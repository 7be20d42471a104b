// A fresh engine with a scripted input source, a hand-fed source for same-frame cases, and an event recorder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

// Hands over exactly what the test pushed, at the next poll.
class ManualSource final : public engine::IInputSource {
public:
    std::vector<engine::InputEvent> next;
    void Poll(std::vector<engine::InputEvent>& events) override {
        events.insert(events.end(), next.begin(), next.end());
        next.clear();
    }
};

struct FingerRecord {
    std::string kind;  // down, update, up, tap
    std::int64_t frame = 0;
    engine::Finger finger;
};

// Records every finger event in the order raised, and each gesture as kind "gesture".
class FingerRecorder {
public:
    FingerRecorder() {
        using engine::Input;
        subs_.push_back(Input::OnFingerDown.Subscribe([this](const engine::Finger& f) { Note("down", f); }));
        subs_.push_back(Input::OnFingerUpdate.Subscribe([this](const engine::Finger& f) { Note("update", f); }));
        subs_.push_back(Input::OnFingerUp.Subscribe([this](const engine::Finger& f) { Note("up", f); }));
        subs_.push_back(Input::OnFingerTap.Subscribe([this](const engine::Finger& f) { Note("tap", f); }));
        subs_.push_back(Input::OnGesture.Subscribe([this](const engine::Gesture& g) {
            gestures.push_back(g);
            gestures.back().fingers = {};  // the span dies with the raise
            order.push_back("gesture " + std::to_string(g.fingers.size()));
        }));
    }

    std::vector<FingerRecord> records;
    std::vector<engine::Gesture> gestures;
    std::vector<std::string> order;  // "down 0", "update 0", ..., "gesture 2"

    std::vector<FingerRecord> Of(const std::string& kind) const {
        std::vector<FingerRecord> out;
        for (const auto& r : records)
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    void Clear() {
        records.clear();
        gestures.clear();
        order.clear();
    }

private:
    void Note(const char* kind, const engine::Finger& f) {
        records.push_back({kind, engine::Time::frameCount(), f});
        order.push_back(std::string(kind) + " " + std::to_string(f.index));
    }
    std::vector<engine::Subscription> subs_;
};

class InputFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script_ = &engine::Input::AddSource<engine::ScriptedInput>();
    }
    engine::ScriptedInput* script_ = nullptr;
};

}  // namespace vexa::test
