/*
 * Builds the root node lazily, then passes updates and gizmo drawing to it; before a root exists,
 * drawing does nothing.
 */
#include "framework/ai/BehaviourTree.h"

namespace vexa::AIBehaviour {

void BehaviourTree::GameUpdate(float deltaTime) {
    if (!_root) _root = SetupTree();
    if (!_root) return;
    _root->Evaluate(deltaTime);
}

void BehaviourTree::OnDrawGizmos() {
    if (_root) _root->DrawGizmos();
}

}  // namespace vexa::AIBehaviour
