// A payment cell's amounts in flight: overlapping batches land share by share, and each batch's end releases only
// what that batch still held.
#include "game/progression/buildings/PaymentBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

TEST(PaymentBatchesTest, OverlappingBatchesKeepTheirOwnReservations) {
    // Steps: "b<amount>" begins a batch, "a<batch>:<share>" lands a share, "c<batch>" ends a batch; then the total.
    struct Step {
        char op;
        int batch;
        int value;
        int reserved;
    };
    const std::vector<Step> steps = {
        {'b', 1, 30, 30},  // a tap: 30 fly in as three icons of 10
        {'a', 1, 10, 20},  //
        {'b', 2, 20, 40},  // more was gained and the cell tapped again while the first batch flies
        {'a', 1, 10, 30},  //
        {'a', 1, 10, 20},  // the first batch has landed in full
        {'c', 1, 0, 20},   // its end must not take the second batch's 20 with it
        {'a', 2, 15, 5},   //
        {'a', 2, 15, 0},   // a share larger than what is left never goes below zero
        {'c', 2, 0, 0},    //
        {'c', 2, 0, 0},    // an ended batch ends once
    };
    PaymentBatches batches;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        if (s.op == 'b') EXPECT_EQ(batches.Begin(s.value), s.batch);
        if (s.op == 'a') batches.Arrive(s.batch, s.value);
        if (s.op == 'c') batches.Complete(s.batch);
        EXPECT_EQ(batches.Reserved(), s.reserved);
    }
    EXPECT_FALSE(batches.InFlight());
}

}  // namespace
}  // namespace vexa::test
