#include "backend/cloudsave/CloudSaveInitializer.h"

#include <utility>

#include "backend/auth/PlayGamesAuthProvider.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/DataConflictCloudStep.h"
#include "backend/cloudsave/DownloadCloudSaveStep.h"
#include "backend/cloudsave/HardwareData.h"
#include "backend/cloudsave/UploadLocalDataToCloudStep.h"
#include "backend/core/EngineLogger.h"
#include "engine/core/AppLifetime.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

CloudSaveInitializer::CloudSaveInitializer(Save& save, IGameRebootService& rebootService, IKorvelWrapper& korvelWrapper,
                                           ICloudSavePrompts& prompts, ServerEndpoint endpoint, Options options)
    : save_(save),
      rebootService_(rebootService),
      korvelWrapper_(korvelWrapper),
      prompts_(prompts),
      endpoint_(std::move(endpoint)),
      options_(std::move(options)) {}

CloudSaveInitializer::~CloudSaveInitializer() {
    Dispose();
}

IAuthProvider& CloudSaveInitializer::AuthProvider() {
    providers_.push_back(options_.authProviderFactory ? options_.authProviderFactory()
                                                      : std::make_unique<PlayGamesAuthProvider>());
    return *providers_.back();
}

void CloudSaveInitializer::InitializeService() {
    connectionService_ = std::make_unique<ConnectionService>(korvelWrapper_);
    if (options_.logger != nullptr) {
        logger_ = options_.logger;
    } else {
        ownLogger_ = std::make_unique<EngineLogger>();
        logger_ = ownLogger_.get();
    }
    client_ = std::make_unique<GameServerClient>(endpoint_);

    tokenSource_ = engine::CancellationTokenSource();
    authService_ = std::make_unique<AuthService>(options_.appVersion, *client_, *logger_, AuthProvider());
    InitializeNewSessionService();
    accountLinkingService_ =
        std::make_unique<AccountLinkingService>(*logger_, *client_, AuthProvider(), *sessionService_);
    rpcService_ = std::make_unique<RpcService>(*logger_, *client_, *sessionService_, engine::AppLifetime::ExitToken());

    nakamaLinkingService_ = std::make_unique<NakamaLinkingService>(
        *authService_, *accountLinkingService_, *sessionService_, prompts_, *client_, *logger_,
        [this]() -> IAuthProvider& { return AuthProvider(); }, options_.sendEvent);

    cloudStorageService_ = std::make_unique<CloudStorageService>(*sessionService_, *client_);
    cloudSaveService_ = std::make_unique<CloudSaveService>(*cloudStorageService_, *sessionService_, save_,
                                                           rebootService_, options_.saveVersioning);

    steps_.clear();
    currentStep_ = nullptr;
    steps_[typeid(DownloadCloudSaveStep)] =
        std::make_unique<DownloadCloudSaveStep>(*this, *cloudSaveService_, save_, prompts_);
    steps_[typeid(DataConflictCloudStep)] = std::make_unique<DataConflictCloudStep>(prompts_);
    steps_[typeid(UploadLocalDataToCloudStep)] = std::make_unique<UploadLocalDataToCloudStep>(*cloudSaveService_);

    uploader_ = std::make_unique<CloudSaveUploader>(*cloudSaveService_);
    uploader_->Initialize(options_.uploadInterval);
}

void CloudSaveInitializer::InitializeNewSessionService() {
    sessionServices_.push_back(std::make_unique<SessionService>(tokenSource_, *authService_, *client_, *logger_));
    sessionService_ = sessionServices_.back().get();
    if (cloudSaveService_) cloudSaveService_->SetSessionService(*sessionService_);
}

void CloudSaveInitializer::StartCloudFlow() {
    if (!cloudSaveService_) InitializeService();
    flow_ = ConnectWhenConnected();
}

engine::Task<> CloudSaveInitializer::ConnectWhenConnected() {
    co_await connectionService_->ServerTimeAnswered();
    if (!connectionService_->HasConnection()) co_return;
    co_await ConnectToCloud();
}

engine::Task<Response<bool>> CloudSaveInitializer::HasCloudAccount() {
    if (AuthHandler::StoredAuthToken().empty() && AuthHandler::StoredRefreshToken().empty())
        co_return Response<bool>(false);
    const auto session = co_await client_->AuthenticateDevice(HardwareData::DeviceId(), false, nullptr);
    if (!session.Failed()) co_return Response<bool>(true);
    const BackendErrorPtr& error = session.Exception();
    if (error->Kind() == BackendErrorKind::ServerResponse) co_return Response<bool>(error->StatusCode() != 404);
    co_return Response<bool>(error);
}

engine::Task<> CloudSaveInitializer::ConnectToCloud() {
    const Response<bool> account = co_await HasCloudAccount();
    if (account.Failed()) {
        engine::Log::Warning("Cloud save: no answer to the account test: " + account.Exception()->Message());
        co_return;
    }
    if (!account.Payload()) {
        engine::Preferences::SetInt(CloudSaveConstants::ConflictsResolvingFlag, 0);
        co_return;
    }
    // A later new session service serves later callers; this pass goes on with the one it started with.
    SessionService& session = *sessionService_;
    (void)co_await session.RestoreSession();
    cloudSaveService_->SetSessionService(session);
    if (options_.onSessionLogin) options_.onSessionLogin(session);
    if (!session.Account()) co_return;

    const std::string deviceId = HardwareData::DeviceId();
    const std::vector<std::string> devices = session.Account()->deviceIds;
    for (const std::string& device : devices) {
        if (device == deviceId) continue;
        const Response<> unlinked = co_await client_->UnlinkDevice(session.Session(), device);
        if (unlinked.Failed()) {
            engine::Log::Error("Cloud save: cannot unlink another device: " + unlinked.Exception()->ToString());
            co_return;
        }
    }

    const Response<bool> hasCloudSave = co_await cloudSaveService_->HasCloudSaveAsync();
    if (hasCloudSave.Failed()) {
        engine::Log::Error("Cloud save: cannot tell whether the cloud holds a copy: " +
                           hasCloudSave.Exception()->ToString());
        co_return;
    }
    if (hasCloudSave.Payload()) {
        SetNewStep<DownloadCloudSaveStep>();
    } else {
        SetNewStep<UploadLocalDataToCloudStep>();
    }
}

void CloudSaveInitializer::SetNewStep(std::type_index stepType) {
    if (currentStep_ != nullptr) currentStep_->Out();
    currentStep_ = GetStepInstance(stepType);
    if (currentStep_ != nullptr) currentStep_->In();
}

ICloudSaveInitializationStep* CloudSaveInitializer::GetStepInstance(std::type_index stepType) const {
    const auto found = steps_.find(stepType);
    return found == steps_.end() ? nullptr : found->second.get();
}

void CloudSaveInitializer::Dispose() {
    if (uploader_) uploader_->Dispose();
    for (const auto& session : sessionServices_)
        session->Dispose();
}

}  // namespace vexa
