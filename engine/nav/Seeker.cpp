/*
 * Keeps at most one request with the active Pathfinder and stores a copy of its answer; request_
 * is nonzero while one is pending.
 */
#include "engine/nav/Seeker.h"

#include "engine/nav/Pathfinder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Seeker::StartPath(const Vector3& start, const Vector3& end, PathCallback done) {
    CancelCurrentPathRequest();
    Pathfinder* pathfinder = Pathfinder::Instance();
    if (pathfinder == nullptr) {
        path_ = NavPath{};
        if (done) done(path_);
        return;
    }
    request_ =
        pathfinder->RequestPath(start, end, Ref<Component>(this), [this, done = std::move(done)](const NavPath& path) {
            // Cleared before the callback runs, so that done sees IsDone as true and may call
            // StartPath again; clearing it afterwards would wipe the new request's id.
            request_ = 0;
            path_ = path;
            if (done) done(path_);
        });
}

void Seeker::CancelCurrentPathRequest() {
    if (request_ == 0) return;
    if (Pathfinder* pathfinder = Pathfinder::Instance()) pathfinder->CancelPath(request_);
    request_ = 0;
}

void Seeker::OnDestroy() {
    CancelCurrentPathRequest();
}

void Seeker::Reflect(TypeBuilder<Seeker>&) {}

namespace {
const TypeRegistrar<Seeker> registrar("Seeker");
}

}  // namespace engine
