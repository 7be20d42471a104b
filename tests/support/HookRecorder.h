// A component that writes every hook call to a shared journal ("name:Hook"), for lifecycle tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace vexa::test {

std::vector<std::string>& HookJournal();

class HookRecorder : public engine::Component {
public:
    // The label of the next recorder made (its Awake runs before the caller could set one).
    static inline std::string nextLabel;
    std::string label = std::exchange(nextLabel, std::string());
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { HookJournal().push_back((label.empty() ? name() : label) + ":" + hook); }
};

// Only the creation hooks: never visited per frame.
class AwakeOnly : public engine::Component {
public:
    void Awake() override { HookJournal().push_back(name() + ":Awake"); }
    void OnDestroy() override { HookJournal().push_back(name() + ":OnDestroy"); }
};

// Takes the journal and clears it.
std::vector<std::string> TakeJournal();

}  // namespace vexa::test
