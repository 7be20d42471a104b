/*
 * An atomic flag picks the one caller that delivers; moving the delivery out frees its captures
 * when Finish returns.
 */
#include "engine/net/HttpTransfer.h"

namespace engine::detail {

bool HttpTransfer::Finish(HttpResponse response) {
    bool expected = false;
    if (!finished_.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return false;
    Delivery deliver = std::move(deliver_);
    deliver_ = nullptr;
    if (deliver) deliver(std::move(response));
    return true;
}

}  // namespace engine::detail
