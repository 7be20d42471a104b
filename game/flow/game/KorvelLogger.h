// The backend kit's log: the engine log, and every error also goes to the publishing SDK as an exception report.
#pragma once

#include "backend/core/ILogger.h"

namespace vexa {

class KorvelLogger final : public ILogger {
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
