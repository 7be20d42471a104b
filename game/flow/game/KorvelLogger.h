// The backend kit's log: the engine log, and every error also goes to the publishing SDK as an exception report.
#pragma once

#include "backend/core/EngineLogger.h"

namespace vexa {

class KorvelLogger final : public EngineLogger {
public:
    void ErrorFormat(std::string_view text) override;
    void Error(std::string_view message, const engine::Object* context = nullptr) override;
};

}  // namespace vexa
