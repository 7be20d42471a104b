/*
 * Tracks in one map what each batch still has in flight: Begin opens an entry, Arrive lowers it
 * and Complete erases it.
 */
#include "game/progression/buildings/PaymentBatches.h"

#include <algorithm>

namespace vexa {

int PaymentBatches::Begin(int amount) {
    const int id = _nextId++;
    _remaining[id] = std::max(0, amount);
    return id;
}

void PaymentBatches::Arrive(int batch, int share) {
    auto it = _remaining.find(batch);
    if (it == _remaining.end()) return;
    // With 5 left, a share of 8 leaves 0 and a share of -2 leaves 5.
    it->second = std::max(0, it->second - std::max(0, share));
}

void PaymentBatches::Complete(int batch) {
    _remaining.erase(batch);
}

int PaymentBatches::Reserved() const {
    int sum = 0;
    for (const auto& [id, remaining] : _remaining)
        sum += remaining;
    return sum;
}

}  // namespace vexa
