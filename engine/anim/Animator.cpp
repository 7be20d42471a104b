/*
 * Holds typed parameter values and one current state, and changes state when a trigger or a true
 * bool calls for it. Awake copies the authored parameters into values_, which the setters, getters
 * and Update then work on; before that every lookup fails. OnEnable enters the default state, and
 * Update picks a transition and goes through Play to Enter, which runs the behaviours. Parameters
 * are matched by the hash of their name, states by the name itself.
 */
#include "engine/anim/Animator.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes a byte above 127 hash the same whether or not char is signed on the
        // platform; a signed one would sign-extend and change the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Awake() {
    // Cleared first so a repeated Awake restores the defaults instead of adding duplicates. Later
    // edits to parameters don't reach values_.
    values_.clear();
    for (const Parameter& p : parameters)
        values_.push_back(Value{StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::OnEnable() {
    // current_ survives a disable, so enabling again stays in the state reached before and doesn't
    // run the default state's behaviours.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

Animator::Value* Animator::Find(int id, ParameterType type, const char* what) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, type, what));
}

const Animator::Value* Animator::Find(int id, ParameterType type, const char* what) const {
    for (const Value& v : values_) {
        if (v.id != id) continue;
        if (v.type == type) return &v;
        // The first value with the id decides: if its type differs, the lookup fails as if the
        // parameter were missing. A failed set changes nothing, and a failed get reads as 0 or
        // false.
        break;
    }
    Log::WarningOnce("animator." + std::to_string(id) + "." + what,
                     std::string("An animator has no ") + what + " parameter with id " + std::to_string(id) +
                         "; add it to the animator's parameters",
                     this);
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, ParameterType::Float, "float")) v->f = value;
}

float Animator::GetFloat(int id) const {
    const Value* v = Find(id, ParameterType::Float, "float");
    return v != nullptr ? v->f : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id, ParameterType::Int, "int")) v->i = value;
}

int Animator::GetInteger(int id) const {
    const Value* v = Find(id, ParameterType::Int, "int");
    return v != nullptr ? v->i : 0;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, ParameterType::Bool, "bool")) v->b = value;
}

bool Animator::GetBool(int id) const {
    const Value* v = Find(id, ParameterType::Bool, "bool");
    return v != nullptr && v->b;
}

// A trigger shares the b flag with bools. It stays set across frames until a transition consumes
// it or ResetTrigger clears it, and setting it twice before then still counts once.
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, ParameterType::Trigger, "trigger")) v->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, ParameterType::Trigger, "trigger")) v->b = false;
}

// The first state with the name wins. Playing the current state enters it again, so its own
// behaviours run again.
void Animator::Play(std::string_view stateName) {
    for (const State& s : states) {
        if (s.name == stateName) {
            Enter(s);
            return;
        }
    }
    Log::WarningOnce("animator.state." + std::string(stateName),
                     "An animator has no state '" + std::string(stateName) + "'", this);
}

void Animator::Enter(const State& state) {
    // Must be read before current_ changes. It stays empty when there was no state or it was in
    // the top machine, so moving into any sub-state machine from there counts as entering it.
    std::string previousMachine;
    for (const State& s : states)
        if (s.name == current_) previousMachine = s.subStateMachine;
    // Set before the behaviours run, so they already see the new state through currentState().
    current_ = state.name;
    // Machine behaviours run only when the machine changes, and before the state's own. A move
    // between two states of one machine runs just the second state's behaviours.
    if (!state.subStateMachine.empty() && state.subStateMachine != previousMachine) {
        for (const SubStateMachine& m : subStateMachines) {
            if (m.name != state.subStateMachine) continue;
            for (const auto& b : m.behaviours)
                if (b) SafeCall(this, "a state machine behaviour", [&] { b->OnStateMachineEnter(*this); });
        }
    }
    for (const auto& b : state.behaviours)
        if (b) SafeCall(this, "a state machine behaviour", [&] { b->OnStateEnter(*this); });
}

void Animator::Update() {
    for (const Transition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        Value* v = nullptr;
        const int id = StringToHash(t.parameter);
        for (Value& candidate : values_)
            if (candidate.id == id) v = &candidate;
        // The type check matters because Awake copies defaultBool into values of every type: a
        // Float authored with it set would otherwise fire the transition.
        if (v == nullptr || !v->b || (v->type != ParameterType::Trigger && v->type != ParameterType::Bool)) continue;
        // Consumed before Play, so a behaviour that sets the same trigger on entry keeps it for
        // the next frame. A bool is left true and can drive another transition then.
        if (v->type == ParameterType::Trigger) v->b = false;
        Play(t.to);
        return;
    }
}

void Animator::Parameter::Reflect(TypeBuilder<Parameter>& t) {
    t.Field("name", &Parameter::name)
        .Field("type", &Parameter::type)
        .Field("defaultFloat", &Parameter::defaultFloat)
        .Field("defaultInt", &Parameter::defaultInt)
        .Field("defaultBool", &Parameter::defaultBool);
}

void Animator::State::Reflect(TypeBuilder<State>& t) {
    t.Field("name", &State::name)
        .Field("subStateMachine", &State::subStateMachine)
        .Field("behaviours", &State::behaviours);
}

void Animator::SubStateMachine::Reflect(TypeBuilder<SubStateMachine>& t) {
    t.Field("name", &SubStateMachine::name).Field("behaviours", &SubStateMachine::behaviours);
}

void Animator::Transition::Reflect(TypeBuilder<Transition>& t) {
    t.Field("from", &Transition::from).Field("to", &Transition::to).Field("parameter", &Transition::parameter);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("subStateMachines", &Animator::subStateMachines)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState);
    // The cast picks the overload that takes a name; the one that takes an id isn't exposed.
    t.Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
}

namespace {
const EnumRegistrar<Animator::ParameterType> typeRegistrar("AnimatorParameterType",
                                                           {{"Float", Animator::ParameterType::Float},
                                                            {"Int", Animator::ParameterType::Int},
                                                            {"Bool", Animator::ParameterType::Bool},
                                                            {"Trigger", Animator::ParameterType::Trigger}});
const TypeRegistrar<StateMachineBehaviour> behaviourRegistrar("StateMachineBehaviour");
const TypeRegistrar<Animator::Parameter> parameterRegistrar("Animator.Parameter");
const TypeRegistrar<Animator::State> stateRegistrar("Animator.State");
const TypeRegistrar<Animator::SubStateMachine> machineRegistrar("Animator.SubStateMachine");
const TypeRegistrar<Animator::Transition> transitionRegistrar("Animator.Transition");
const TypeRegistrar<Animator> registrar("Animator");
}  // namespace

}  // namespace engine
