/*
 * A mutex-guarded list kept in the order of adding, so several faults on one path play out one
 * after another.
 */
#include "tools/devserver/FaultPlan.h"

#include <utility>

namespace vexa::devserver {

void FaultPlan::Add(Fault fault) {
    if (fault.times <= 0) return;
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void FaultPlan::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultPlan::Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->path != path) continue;
        // Copied before the erase can destroy the element, so a fault's last use still returns
        // with times at 1.
        Fault fault = *it;
        if (--it->times <= 0) faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

}  // namespace vexa::devserver
