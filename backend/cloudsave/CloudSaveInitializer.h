// The root of the cloud save for one load of the game scene: builds the backend's services by hand, then decides
// whether the local saves go up, the cloud copy comes down or the player must choose. Uploads stay held until then.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/auth/AuthService.h"
#include "backend/auth/IAuthProvider.h"
#include "backend/client/GameServerClient.h"
#include "backend/cloudsave/AccountLinkingService.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/CloudSaveUploader.h"
#include "backend/cloudsave/ConnectionService.h"
#include "backend/cloudsave/ICloudSavePrompts.h"
#include "backend/cloudsave/ICloudSaveStepProcessor.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/cloudsave/IKorvelWrapper.h"
#include "backend/cloudsave/NakamaLinkingService.h"
#include "backend/core/ILogger.h"
#include "backend/rpc/RpcService.h"
#include "backend/session/SessionService.h"
#include "backend/storage/CloudStorageService.h"
#include "engine/core/CancellationTokenSource.h"

namespace vexa {

class Save;

class CloudSaveInitializer final : public ICloudSaveStepProcessor {
public:
    // What the game gives besides its services; each has a default that suits a run without the game around it.
    struct Options {
        std::string appVersion;
        float uploadInterval = 480.0f;
        // A new sign-in provider per reader; the platform's game-services sign-in when unset.
        std::function<std::unique_ptr<IAuthProvider>()> authProviderFactory;
        // The analytics login once the session is restored.
        std::function<void(ISessionService&)> onSessionLogin;
        // The version of the records, which the copy carries; none: the copy carries no version. Must outlive the
        // initializer.
        ICloudSaveVersioning* saveVersioning = nullptr;
        // The publishing SDK's custom event, for the sign-in's failures.
        NakamaLinkingService::EventSink sendEvent;
        // The kit's log; the engine log when null. Must outlive the initializer.
        ILogger* logger = nullptr;
    };

    // Every service must outlive the initializer. Builds nothing yet.
    CloudSaveInitializer(Save& save, IGameRebootService& rebootService, IKorvelWrapper& korvelWrapper,
                         ICloudSavePrompts& prompts, ServerEndpoint endpoint, Options options);
    ~CloudSaveInitializer() override;
    CloudSaveInitializer(const CloudSaveInitializer&) = delete;
    CloudSaveInitializer& operator=(const CloudSaveInitializer&) = delete;

    // Builds the service graph; asks the SDK's server time once, without waiting for it.
    void InitializeService();
    // A new session service, which the cloud-save service takes; the services built earlier keep theirs.
    void InitializeNewSessionService();
    // Builds the graph when missing, then starts the start-up flow without waiting: once the server time has
    // answered, and only when connected.
    void StartCloudFlow();
    // The start-up flow, one pass.
    engine::Task<> ConnectToCloud();
    // Stored tokens and an account at the server for this device's id; a server failure other than "not found"
    // counts as an account, no answer at all is an error.
    engine::Task<Response<bool>> HasCloudAccount();
    // Stops the uploader and the session services' retries: nothing of this scene keeps running after it.
    void Dispose();

    ICloudSaveInitializationStep* CurrentStep() const override { return currentStep_; }
    using ICloudSaveStepProcessor::GetStepInstance;
    using ICloudSaveStepProcessor::SetNewStep;
    void SetNewStep(std::type_index stepType) override;
    ICloudSaveInitializationStep* GetStepInstance(std::type_index stepType) const override;

    // A new provider on every read; the initializer keeps it for as long as it lives.
    IAuthProvider& AuthProvider();

    // Null before InitializeService.
    CloudSaveService* cloudSaveService() const { return cloudSaveService_.get(); }
    IConnectionService* connectionService() const { return connectionService_.get(); }
    GameServerClient* clientInstance() const { return client_.get(); }
    IAuthService* authService() const { return authService_.get(); }
    ISessionService* sessionService() const { return sessionService_; }
    IAccountLinkingService* accountLinkingService() const { return accountLinkingService_.get(); }
    NakamaLinkingService* nakamaLinkingService() const { return nakamaLinkingService_.get(); }
    CloudSaveUploader* uploader() const { return uploader_.get(); }
    ICloudSavePrompts& prompts() const { return prompts_; }
    // The flow StartCloudFlow last started, the wait for the connection test included (invalid when none).
    const engine::Task<>& flow() const { return flow_; }

private:
    // Ends cancelled when the connection service goes first (a new graph, the end of the scene).
    engine::Task<> ConnectWhenConnected();

    Save& save_;
    IGameRebootService& rebootService_;
    IKorvelWrapper& korvelWrapper_;
    ICloudSavePrompts& prompts_;
    ServerEndpoint endpoint_;
    Options options_;

    std::unique_ptr<ConnectionService> connectionService_;
    std::unique_ptr<ILogger> ownLogger_;
    ILogger* logger_ = nullptr;
    std::unique_ptr<GameServerClient> client_;
    engine::CancellationTokenSource tokenSource_;
    std::vector<std::unique_ptr<IAuthProvider>> providers_;
    std::unique_ptr<AuthService> authService_;
    // Every session service made stays alive: the services built with an earlier one keep using it.
    std::vector<std::unique_ptr<SessionService>> sessionServices_;
    SessionService* sessionService_ = nullptr;
    std::unique_ptr<AccountLinkingService> accountLinkingService_;
    std::unique_ptr<RpcService> rpcService_;
    std::unique_ptr<NakamaLinkingService> nakamaLinkingService_;
    std::unique_ptr<CloudStorageService> cloudStorageService_;
    std::unique_ptr<CloudSaveService> cloudSaveService_;
    std::map<std::type_index, std::unique_ptr<ICloudSaveInitializationStep>> steps_;
    ICloudSaveInitializationStep* currentStep_ = nullptr;
    std::unique_ptr<CloudSaveUploader> uploader_;
    engine::Task<> flow_;
};

}  // namespace vexa
