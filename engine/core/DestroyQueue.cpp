/*
 * Holds destroy requests by handle until Process runs: due timed entries go back through Request
 * into the pending list, which is then emptied in batches, skipping handles that no longer
 * resolve.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/Time.h"

namespace engine {

void DestroyQueue::Request(Object* object, float delay) {
    if (delay > 0.0f) {
        timed_.push_back({object->handle(), Time::time() + static_cast<double>(delay)});
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    pending_.push_back(object->handle());
}

void DestroyQueue::Process() {
    const double now = Time::time();
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->due <= now) {
            if (Object* o = Object::Resolve(it->handle)) Request(o, 0.0f);
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    // Destroy hooks may destroy more: keep going until nothing is pending.
    for (int guard = 0; guard < 64 && !pending_.empty(); ++guard) {
        // Moved out first because a destroy hook may call Request and append to pending_; whatever
        // is left after 64 rounds waits for the next Process.
        auto batch = std::move(pending_);
        pending_.clear();
        for (ObjectHandle h : batch) {
            if (Object* o = Object::Resolve(h)) o->DestroyNow();
        }
    }
}

void DestroyQueue::Reset() {
    pending_.clear();
    timed_.clear();
}

}  // namespace engine
