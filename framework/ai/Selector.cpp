/*
 * Starts again from the first child on each update, so an earlier child can take over from a later
 * one that was Running.
 */
#include "framework/ai/Selector.h"

namespace vexa::AIBehaviour {

Node::State Selector::Evaluate(float deltaTime) {
    for (auto& child : children) {
        const State answer = child->Evaluate(deltaTime);
        if (answer == State::Running || answer == State::Success) {
            state = answer;
            return state;
        }
    }
    state = State::Failure;
    return state;
}

}  // namespace vexa::AIBehaviour
