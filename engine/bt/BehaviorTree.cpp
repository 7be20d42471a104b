/*
 * Runs behaviour trees as components: an enabled tree sits in a shared list, and a frame step
 * registered at start-up walks that list and ticks the trees that run unpaused. Starting only sets
 * flags; the tree file is loaded and instantiated by the first tick or variable access, whichever
 * comes first. Stopping clears the flags and aborts the root, while pausing keeps running_ set and
 * tells the root, so the same run can go on later.
 */
#include "engine/bt/BehaviorTree.h"

#include <exception>

#include "engine/bt/Node.h"
#include "engine/bt/TreeDefinition.h"
#include "engine/core/HookList.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::bt {
namespace {

// Enabled trees in creation order; a tree's task may enable, disable or destroy another while they are walked.
detail::HookList& Enabled() {
    static detail::HookList trees;
    return trees;
}

[[maybe_unused]] const bool registered = [] {
    Systems::Add(FrameSlot::BehaviourTrees, "behaviour trees", &BehaviorTree::TickAll);
    return true;
}();

const ProcessReset reset{[] { BehaviorTree::ResetForTests(); }};

}  // namespace

BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() {
    Enabled().Remove(this);
}

bool BehaviorTree::EnsureBuilt() {
    // built_ records the attempt, not its success: after a failed load root_ stays null, and later
    // calls return false without reading or logging again.
    if (built_) return root_ != nullptr;
    built_ = true;
    if (tree.empty()) {
        Log::Error("A BehaviorTree on " + sceneObject().name() + " names no tree file; it does not run", this);
        return false;
    }
    auto definition = TreeDefinition::Load(tree);
    if (!definition) {
        // Once per file: a bad file is usually shared by every agent of a kind.
        Log::ErrorOnce("bt.load." + tree, definition.error().message + "; the trees that use it do not run (first: " +
                                              sceneObject().name() + ")");
        return false;
    }
    auto instance = (*definition)->Instantiate(*this);
    if (!instance) {
        Log::Error(instance.error().message + "; the tree on " + sceneObject().name() + " does not run", this);
        return false;
    }
    // The nodes and variables lie in the arena, which is declared ahead of root_ and variables_ so
    // that it is destroyed after them.
    root_ = std::move(instance->root);
    variables_ = std::move(instance->variables);
    arena_ = std::move(instance->arena);
    blockBytes_ = arena_.get()->frontBytes();
    return true;
}

void BehaviorTree::StartTree() {
    // Built at the first tick, so fields set after AddComponent's OnEnable count.
    running_ = true;
    paused_ = false;
    result_ = TaskStatus::Running;
}

void BehaviorTree::StopTree() {
    if (!running_) return;
    // Cleared before the end hooks run, so a hook that stops or restarts the tree sees it stopped.
    running_ = false;
    paused_ = false;
    // root_ is still null when a tree is stopped before its first tick has built it.
    if (root_) root_->Abort();
}

void BehaviorTree::SetPaused(bool paused) {
    if (!running_ || paused_ == paused) return;
    paused_ = paused;
    if (root_) root_->Pause(paused);
}

void BehaviorTree::EnableBehavior() {
    // Enabling may already have started or resumed the tree through OnEnable, so the flags are
    // tested only afterwards.
    if (!enabled()) SetEnabled(true);
    if (paused_) {
        SetPaused(false);
    } else if (!running_) {
        StartTree();
    }
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (pause) {
        SetPaused(true);
    } else {
        StopTree();
    }
}

void BehaviorTree::Restart() {
    // Stopping first clears paused_, so a paused tree starts again from its root instead of
    // resuming.
    StopTree();
    EnableBehavior();
}

void BehaviorTree::Tick() {
    if (!EnsureBuilt()) {
        running_ = false;
        return;
    }
    const TaskStatus status = root_->Tick();
    // A task may have stopped the tree during this tick; its status is then not recorded.
    if (!running_ || status == TaskStatus::Running) return;
    // With a restart this status stays readable through the next pass, since only StartTree sets
    // result_ back to Running.
    result_ = status;
    // With a restart the root starts again on the next tick.
    if (!restartWhenComplete) running_ = false;
}

Variable* BehaviorTree::GetVariable(const std::string& name) {
    EnsureBuilt();
    for (const auto& v : variables_) {
        if (v->name() == name) return v.get();
    }
    return nullptr;
}

bool BehaviorTree::SetVariable(const std::string& name, const VariableValue& value) {
    // Trees declare only the variables they use, so a name this one lacks is not a fault.
    Variable* variable = GetVariable(name);
    if (variable == nullptr) return false;
    if (variable->Set(value)) return true;
    // The key joins file and variable, so many agents making the same refused write log it once.
    Log::ErrorOnce("bt.set." + tree + "." + name,
                   tree + ": the variable " + name + " was not written: " + variable->Refusal(value), this);
    return false;
}

const std::vector<std::shared_ptr<Variable>>& BehaviorTree::variables() {
    EnsureBuilt();
    return variables_;
}

Node* BehaviorTree::root() {
    return root_.get();
}

void BehaviorTree::OnEnable() {
    Enabled().Add(this);
    // A paused tree resumes even when startWhenEnabled is off.
    if (paused_) {
        SetPaused(false);
    } else if (startWhenEnabled && !running_) {
        StartTree();
    }
}

void BehaviorTree::OnDisable() {
    Enabled().Remove(this);
    if (pauseWhenDisabled) {
        SetPaused(true);
    } else {
        StopTree();
    }
}

void BehaviorTree::OnDestroy() {
    StopTree();
}

void BehaviorTree::PrefetchTree() const {
    PrefetchBytes(arena_.get(), blockBytes_);
}

void BehaviorTree::TickAll() {
    Enabled().ForEach(
        [](Component* c) {
            auto* t = static_cast<BehaviorTree*>(c);
            if (!t->running_ || t->paused_ || !t->isActiveAndEnabled()) return;
            // Caught per tree, so a throwing task does not keep the trees after it from ticking.
            try {
                t->Tick();
            } catch (...) {
                Log::Exception(std::current_exception(), t);
            }
        },
        [](Component* c) { static_cast<const BehaviorTree*>(c)->PrefetchTree(); });
}

void BehaviorTree::ResetForTests() {
    Enabled().Clear();
}

void BehaviorTree::Reflect(TypeBuilder<BehaviorTree>& t) {
    t.Field("tree", &BehaviorTree::tree)
        .Field("group", &BehaviorTree::group)
        .Field("startWhenEnabled", &BehaviorTree::startWhenEnabled)
        .Field("pauseWhenDisabled", &BehaviorTree::pauseWhenDisabled)
        .Field("restartWhenComplete", &BehaviorTree::restartWhenComplete);
    t.Method("EnableBehavior", &BehaviorTree::EnableBehavior);
    t.Method("Restart", &BehaviorTree::Restart);
}

namespace {
const TypeRegistrar<BehaviorTree> registrar("BehaviorTree");
}

}  // namespace engine::bt
