/*
 * Turns a quest processor into the view the banner reads, through a replaceable resolver or, by
 * default, a new QuestProcessorView.
 */
#include "game/ui/quests/QuestBannerSubject.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "game/ui/quests/QuestProcessorView.h"

namespace vexa {

namespace {

// A function-local static is built on first use, so it is ready even when another file's static
// initialiser asks for it.
QuestBannerSubject::Resolver& CurrentResolver() {
    static QuestBannerSubject::Resolver resolver;
    return resolver;
}

const engine::ProcessReset reset{[] { QuestBannerSubject::ResetForTests(); }};

}  // namespace

std::shared_ptr<QuestBannerSubject> QuestBannerSubject::For(QuestProcessor* processor) {
    if (processor == nullptr) return nullptr;
    const Resolver& resolver = CurrentResolver();
    if (!resolver) return std::make_shared<QuestProcessorView>(*processor);
    // The resolver's answer is passed on as it is, null included.
    return resolver(processor);
}

void QuestBannerSubject::SetResolver(Resolver resolver) {
    CurrentResolver() = std::move(resolver);
}

void QuestBannerSubject::ResetForTests() {
    CurrentResolver() = nullptr;
}

}  // namespace vexa
