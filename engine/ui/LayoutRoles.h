// The layout roles the enabled components of an object take (elements, controllers, group, ignoring layout),
// looked up once per object while a layout runs rather than at every size query.
#pragma once

#include <vector>

namespace engine {

class ILayoutController;
class ILayoutElement;
class SceneObject;

class LayoutRoles {
public:
    struct Roles {
        std::vector<ILayoutElement*> elements;
        std::vector<ILayoutController*> selfControllers;
        std::vector<ILayoutController*> controllers;  // the others, groups among them
        bool group = false;
        bool ignored = false;
        bool controls() const { return !selfControllers.empty() || !controllers.empty(); }
    };

    // While a scope is open, roles are read once per object and kept; scopes nest and the outermost one forgets.
    // Open one around any work that reads roles, and enable or disable no component inside it.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Valid until the outermost scope closes; outside a scope, only until the next call.
    static const Roles& Of(const SceneObject& object);
};

}  // namespace engine
