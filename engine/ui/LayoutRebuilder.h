// Runs interface layout: sizes are read bottom-up, then set top-down, horizontally first (text heights depend on
// widths). Layouts are queued when something changes and run in the canvas update, or at once on request.
#pragma once

#include <cstddef>

namespace engine {

class LayoutGroup;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the elements and controllers at and under `rect` now, queued or not.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Queues the layout `rect` takes part in: the outermost of the layout groups above it, or its own controller.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Runs the queued layouts and those whose group children changed (the canvas update calls it each frame).
    static void ProcessDirty();
    static bool isRebuilding();
    static size_t pendingCount();

    // From RectTransform: a node's size changed / it got a new parent.
    static void NoteRectResized(RectTransform& rect);
    static void NoteHierarchyChanged(RectTransform& rect);
    // Groups register while enabled, so that children added, removed, reordered or toggled are noticed.
    static void RegisterGroup(LayoutGroup& group);
    static void UnregisterGroup(LayoutGroup& group);

    static void ResetForTests();
};

}  // namespace engine
