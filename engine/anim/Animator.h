// The engine animator: typed parameters by name or hashed id, and a state machine as small as its callers need —
// named states in sub-state machines, transitions taken on a trigger or a true bool, and behaviours called on entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class Animator : public Component {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;

        static void Reflect(TypeBuilder<Parameter>& t);
    };
    struct State {
        std::string name;
        std::string subStateMachine;  // empty: the top machine
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

        static void Reflect(TypeBuilder<State>& t);
    };
    struct SubStateMachine {
        std::string name;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

        static void Reflect(TypeBuilder<SubStateMachine>& t);
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;  // a trigger it consumes, or a bool that must be true

        static void Reflect(TypeBuilder<Transition>& t);
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<SubStateMachine> subStateMachines;
    std::vector<Transition> transitions;
    std::string defaultState;

    // The same id for the same name in every run.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Enters the state at once; an unknown name is refused with a warning once.
    void Play(std::string_view stateName);
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view stateName) const { return current_ == stateName; }

    void Awake() override;
    void OnEnable() override;
    // Takes at most one transition a frame, the first authored one that applies.
    void Update() override;

    static void Reflect(TypeBuilder<Animator>& t);

private:
    struct Value {
        int id = 0;
        ParameterType type = ParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    Value* Find(int id, ParameterType type, const char* what);
    const Value* Find(int id, ParameterType type, const char* what) const;
    void Enter(const State& state);

    std::vector<Value> values_;
    std::string current_;
};

}  // namespace engine
