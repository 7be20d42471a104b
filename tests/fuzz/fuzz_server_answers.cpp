// Game-server answers read by the kit: a session, an account, storage answers, a failure body, a token's payload, the
// account's metadata, a cloud-save value read as the record of its key and the progress the start-up compares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/client/ServerAnswers.h"
#include "backend/client/ServerSession.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/SaveProgress.h"
#include "backend/user/UserMetadata.h"
#include "engine/net/HttpResponse.h"
#include "framework/save/Save.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)vexa::ServerAnswers::ReadSession(text);
    (void)vexa::ServerAnswers::ReadAccount(text);
    (void)vexa::ServerAnswers::ReadTokenClaims(text);
    (void)vexa::ServerAnswers::ReadStorageAcks(text);
    (void)vexa::ServerAnswers::ReadStorageObjects(text);
    (void)vexa::ServerAnswers::ReadRpc(text);
    (void)vexa::UserMetadata::FromJson(text);
    (void)vexa::SaveProgress::PlayTimeOf(text);
    (void)vexa::SaveProgress::ClaimedQuestsOf(text);
    engine::HttpResponse failure;
    failure.outcome = engine::HttpOutcome::Answered;
    failure.status = 500;
    failure.body = std::string(text);
    (void)vexa::ServerAnswers::ReadFailure(failure);
    // Stored tokens come back from the preference store as any text.
    const auto dot = text.find('\n');
    (void)vexa::ServerSession::FromTokens(std::string(text.substr(0, dot)), dot == std::string_view::npos
                                                                                ? std::string()
                                                                                : std::string(text.substr(dot + 1)));
    // A cloud value under one of the game's record keys, the first byte choosing which.
    const auto table = vexa::Save::Table();
    if (!table.empty() && !text.empty()) {
        const vexa::SaveTableEntry& entry = table[static_cast<unsigned char>(text[0]) % table.size()];
        (void)vexa::CloudSaveService::ReadCloudRecord(entry.key, text.substr(1));
    }
    return 0;
}
