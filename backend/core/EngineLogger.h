// The kit's log written straight to the engine log, for builds and tools without the publishing SDK's capture.
#pragma once

#include "backend/core/ILogger.h"

namespace vexa {

class EngineLogger : public ILogger {
public:
    void DebugFormat(std::string_view text) override;
    void ErrorFormat(std::string_view text) override;
    void InfoFormat(std::string_view text) override;
    void WarnFormat(std::string_view text) override;
    void Info(std::string_view message, const engine::Object* context = nullptr) override;
    void Warning(std::string_view message, const engine::Object* context = nullptr) override;
    void Error(std::string_view message, const engine::Object* context = nullptr) override;
};

}  // namespace vexa
