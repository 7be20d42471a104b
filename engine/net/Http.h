// The engine's web client: requests run on the network thread and are answered on the main thread through its
// inbox; the one blocking form waits on its own request, never on the inbox.
#pragma once

#include <functional>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The callback runs once, on the main thread at an inbox phase, whatever the outcome (a cancel included).
    static HttpCall Send(HttpRequest request, Callback onDone);
    // The same as a task; it always succeeds, with the response saying what became of the request. Cancelling
    // the token cancels the request.
    static Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    // Waits on the calling thread, at most the request's time limit.
    static HttpResponse SendBlocking(HttpRequest request);

    // Blocks the calling thread until every request sent with a callback has its answer in the main-thread inbox,
    // each within its own time limit (and a second's grace); false when one did not make it. A run on a virtual
    // clock calls it before each frame, so its frames never run ahead of the network: the answer lands on the frame
    // after the request, however fast or slow the server is.
    static bool WaitForAnswers();

    // Ends the network thread; requests in flight end as cancelled and their callbacks are not run. The thread
    // starts again with the next request.
    static void ResetForTests();

private:
    friend class HttpCall;
    static void WakeWorker();
};

}  // namespace engine
