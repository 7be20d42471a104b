/*
 * Both calls act through the transfer shared with the worker; a handle without one ignores a
 * cancel and counts as done.
 */
#include "engine/net/HttpCall.h"

#include "engine/net/Http.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

void HttpCall::Cancel() {
    if (transfer_ && transfer_->Finish(HttpResponse::Failure(HttpOutcome::Cancelled, "The request was cancelled.")))
        Http::WakeWorker();
}

bool HttpCall::IsDone() const {
    return !transfer_ || transfer_->IsFinished();
}

}  // namespace engine
