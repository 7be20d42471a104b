// Which interface components are enabled on which objects, so that hit testing visits a tree without looking at
// every component of every node. Components add themselves when enabled and leave when disabled.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class RectMask2D;
class SceneObject;

class UiNodeRegistry {
public:
    struct Node {
        std::vector<Ref<Graphic>> graphics;  // in the order they were enabled
        std::vector<Ref<CanvasGroup>> groups;
        Ref<Canvas> canvas;
        Ref<CanvasScaler> scaler;
        int masks = 0;
    };

    static void Add(Graphic& g);
    static void Remove(Graphic& g);
    static void Add(CanvasGroup& g);
    static void Remove(CanvasGroup& g);
    static void Add(Canvas& c);
    static void Remove(Canvas& c);
    static void Add(CanvasScaler& s);
    static void Remove(CanvasScaler& s);
    static void Add(RectMask2D& m);
    static void Remove(RectMask2D& m);

    // Null for an object with none of them enabled.
    static const Node* Find(const SceneObject& object);

    static void ResetForTests();
};

}  // namespace engine
