/*
 * Walks from the first child on each update, so children that succeeded before are evaluated
 * again.
 */
#include "framework/ai/Sequence.h"

namespace vexa::AIBehaviour {

Node::State Sequence::Evaluate(float deltaTime) {
    bool anyChildRunning = false;
    for (auto& child : children) {
        const State answer = child->Evaluate(deltaTime);
        // Failure outranks an earlier Running: Running then Failure gives Failure.
        if (answer == State::Failure) {
            state = State::Failure;
            return state;
        }
        anyChildRunning = anyChildRunning || answer == State::Running;
    }
    // Without children the answer is Success.
    state = anyChildRunning ? State::Running : State::Success;
    return state;
}

}  // namespace vexa::AIBehaviour
