// Server functions called with JSON payloads: without an answer to read, or with the answer as JSON for the caller
// to read into its own type.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/core/Response.h"
#include "engine/core/Task.h"

namespace vexa {

class IRpcService {
public:
    virtual ~IRpcService() = default;
    virtual engine::Task<Response<>> SendRequest(std::string endpoint, std::optional<nlohmann::json> payload) = 0;
    virtual engine::Task<Response<nlohmann::json>> SendJsonRequest(std::string endpoint,
                                                                   std::optional<nlohmann::json> payload) = 0;
};

}  // namespace vexa
