/*
 * Holds one heap record per scheduled call, so a record stays put when the list grows. Cancel only
 * flags records; Process makes the due calls and then erases the flagged ones, so a Cancel from
 * inside a call does not shift the list under the pass.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeScheduler::Add(Component& owner, std::string key, std::function<void()> call, float delay, float interval) {
    auto rec = std::make_unique<detail::InvokeRecord>();
    rec->owner = &owner;
    rec->key = std::move(key);
    rec->call = std::move(call);
    rec->due = Time::time() + std::max(0.0f, delay);
    rec->interval = interval;
    invokes_.push_back(std::move(rec));
}

void InvokeScheduler::Cancel(Component& owner, const std::string* key) {
    for (auto& r : invokes_) {
        if (r->owner == &owner && (key == nullptr || r->key == *key)) r->cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Component& owner, const std::string* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& r) {
        return !r->cancelled && r->owner == &owner && (key == nullptr || r->key == *key);
    });
}

void InvokeScheduler::Process() {
    const double now = Time::time();
    // Calls added during the pass wait for the next one, even with no delay. The second bound
    // below covers a call that shortens the list.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        detail::InvokeRecord* r = invokes_[i].get();
        if (r->cancelled || now + 1e-9 < r->due) continue;
        if (r->interval < 0.0f) {
            // Flagged before the call, so IsInvoking no longer counts it while it runs.
            r->cancelled = true;
        } else {
            // Steps from the old due time, not from now, so lateness does not add up: due 1.0,
            // interval 0.5 and now 2.2 make one call and leave 1.5 for the next pass.
            r->due += std::max(static_cast<double>(r->interval), 1e-6);
        }
        auto call = r->call;  // the call may cancel (and so change) its own record
        SafeCall(r->owner, "Invoke", call);
    }
    std::erase_if(invokes_, [](const auto& r) { return r->cancelled; });
}

}  // namespace engine
