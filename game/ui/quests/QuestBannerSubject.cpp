#include "game/ui/quests/QuestBannerSubject.h"

#include <utility>

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {

QuestBannerSubject::Resolver& CurrentResolver() {
    static QuestBannerSubject::Resolver resolver;
    return resolver;
}

const engine::ProcessReset reset{[] { QuestBannerSubject::ResetForTests(); }};

}  // namespace

std::shared_ptr<QuestBannerSubject> QuestBannerSubject::For(QuestProcessor* processor) {
    const Resolver& resolver = CurrentResolver();
    if (processor == nullptr || !resolver) return nullptr;
    return resolver(processor);
}

void QuestBannerSubject::SetResolver(Resolver resolver) {
    CurrentResolver() = std::move(resolver);
}

void QuestBannerSubject::ResetForTests() {
    CurrentResolver() = nullptr;
}

}  // namespace vexa
