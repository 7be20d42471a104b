// Asks the active Pathfinder for paths between two points for its object, one at a time; a routine can wait on
// IsDone and read the last path.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/nav/NavTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class Seeker : public Component {
public:
    using PathCallback = std::function<void(const NavPath&)>;

    // Replaces a request still pending. Without an active Pathfinder the answer is a failed path at once.
    void StartPath(const Vector3& start, const Vector3& end, PathCallback done = {});
    void CancelCurrentPathRequest();
    bool IsDone() const { return request_ == 0; }
    // The last answer (a failure until one arrives).
    const NavPath& lastPath() const { return path_; }

    void OnDestroy() override;

    static void Reflect(TypeBuilder<Seeker>& t);

private:
    std::uint64_t request_ = 0;
    NavPath path_;
};

}  // namespace engine
