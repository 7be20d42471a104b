// The amounts of a payment cell still flying in, kept per batch: each tap starts a batch whose icons land share by
// share, and a batch that has landed drops only its own remainder, never a later batch's.
#pragma once

#include <map>

namespace vexa {

class PaymentBatches {
public:
    // A new batch reserving `amount`; returns its id.
    int Begin(int amount);
    // One icon of the batch landed with its share.
    void Arrive(int batch, int share);
    // Every icon of the batch has landed: what it still held is released.
    void Complete(int batch);

    // What all batches in flight still hold.
    int Reserved() const;
    bool InFlight() const { return !_remaining.empty(); }

private:
    std::map<int, int> _remaining;
    int _nextId = 1;
};

}  // namespace vexa
