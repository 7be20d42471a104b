/*
 * Runs one preparation pass over a private copy of the configured promotion list and publishes
 * that copy when the pass is done. Init hosts a routine on a scene object; the routine fills in
 * store addresses, reuses icons already on disk and sends a request for each of the others. Every
 * answer of the current run lowers a shared counter, and the routine waits for it to reach zero.
 * The configuration must be in before Init, because the list is read once and a second Init does
 * nothing.
 */
#include "publishing/KorvelCrossPromo.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Http.h"
#include "engine/net/UrlEscape.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/reflect/Reflect.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {
namespace {

// Shared by the static methods, the routine and the download answers.
struct State {
    engine::ComponentSlot<KorvelCrossPromo> instance;
    bool wasInitialized = false;
    bool isReadyToShow = false;
    std::filesystem::path promoFolderPath;
    int remainingDownloads = 0;
    // A copy, so rewriting icons and store addresses leaves the configuration's own list
    // untouched.
    KorvelCrossPromoData localPromoData;
};

// Built on first use, so static objects in any file can reach it whatever their start-up order.
State& S() {
    static State state;
    return state;
}

// Answers to a reset run find a newer generation and change nothing.
int& Generation() {
    // Kept outside State, because a reset replaces State and would otherwise set this back to 0,
    // making old answers look current.
    static int generation = 0;
    return generation;
}

const engine::ProcessReset reset{[] { KorvelCrossPromo::ResetForTests(); }};
const engine::TypeRegistrar<KorvelCrossPromo> registrar("KorvelCrossPromo");

// Letters, digits, dot, dash and underscore pass: "com.app_1" is accepted, "../x" fails on the
// slash. Dots are allowed, so "." and ".." have to be refused by name.
bool IsSafeFileNamePart(const std::string& part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::all_of(part.begin(), part.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// With two downloads open, the first answer leaves 1 and the list stays hidden; the second leaves
// 0 and publishes it. The guard keeps the count from going below zero.
void CountDown() {
    State& s = S();
    if (s.remainingDownloads > 0) --s.remainingDownloads;
    if (s.remainingDownloads == 0) s.isReadyToShow = true;
}

}  // namespace

void KorvelCrossPromo::Reflect(engine::TypeBuilder<KorvelCrossPromo>&) {}

void KorvelCrossPromo::Init() {
    State& s = S();
    if (s.wasInitialized) return;
    // Set before the routine starts and not cleared when the list turns out empty, so later calls
    // do not try again.
    s.wasInitialized = true;
    KorvelCrossPromo* promo = s.instance.Get();
    if (promo == nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
        engine::SceneObject::DontDestroyOnLoad(object);
        promo = object->AddComponent<KorvelCrossPromo>();
        s.instance.Replace(promo);
    }
    promo->StartRoutine(promo->InitRoutine());
}

engine::Routine KorvelCrossPromo::InitRoutine() {
    State& s = S();
    const KorvelCrossPromoData& section = KorvelRemoteConfig::remoteJsonConfig().cross_promo;
    // An empty list leaves isReadyToShow false, so GetCrossPromoData keeps returning null.
    if (section.cross_promo.empty()) co_return;
    s.localPromoData = section;
    s.promoFolderPath = engine::Application::dataPath() / FolderName;
    std::error_code ec;
    // The error code overload does not throw. Without the folder the list can still become ready,
    // with entries keeping their remote icons.
    std::filesystem::create_directories(s.promoFolderPath, ec);
    s.remainingDownloads = 0;
    s.isReadyToShow = false;
    for (size_t i = 0; i < s.localPromoData.cross_promo.size(); ++i) {
        KorvelCrossPromoItem& item = s.localPromoData.cross_promo[i];
        // Done before the id check, so an entry whose icon is not stored still gets its store
        // page.
        SetStoreURL(item);
        const std::optional<std::filesystem::path> file = IconPath(item.app_id);
        if (!file) {
            // Downloaded ids name files: one that could lead out of the folder keeps its remote icon.
            engine::Log::Warning("[Korvel] a cross-promotion id cannot name an icon file; its icon is not stored");
            continue;
        }
        // A failed check also returns false, which leads to a download.
        if (std::filesystem::exists(*file, ec)) {
            item.icon = file->string();
            continue;
        }
        // Counted before sending, so the answer's CountDown finds its own download in the count.
        ++s.remainingDownloads;
        DownloadAndSaveImage(item.icon, *file, i);
    }
    co_await engine::WaitUntil([] { return S().remainingDownloads == 0; });
    // Needed when every icon was on disk or skipped: no answer arrives then, so CountDown never
    // sets the flag.
    s.isReadyToShow = true;
}

void KorvelCrossPromo::DownloadAndSaveImage(const std::string& url, const std::filesystem::path& filePath,
                                            size_t entry) {
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = KorvelManager::serviceSettings().requestTimeoutSeconds;
    request.maxResponseBytes = MaxIconBytes;
    // The answer captures the generation, path and index by value, as the reference parameters may
    // be gone when it runs.
    const int generation = Generation();
    engine::Http::Send(std::move(request), [filePath, entry, generation](const engine::HttpResponse& answer) {
        // Returns before CountDown too, so an old answer cannot lower the counter of a new run.
        if (generation != Generation()) return;
        State& s = S();
        if (answer.IsSuccess() && IsPng(answer.body)) {
            // A failed write leaves the remote icon in place.
            if (engine::WriteFileAtomic(filePath, answer.body) && entry < s.localPromoData.cross_promo.size())
                s.localPromoData.cross_promo[entry].icon = filePath.string();
        }
        // Reached on failure as well as success, so one bad icon does not hold back the whole
        // list.
        CountDown();
    });
}

// Compares the eight signature bytes and asks for at least one more, so a bare signature is
// refused. The explicit length leaves the literal's closing zero out.
bool KorvelCrossPromo::IsPng(const std::string& bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() > 8 && bytes.compare(0, 8, kSignature, 8) == 0;
}

std::optional<std::filesystem::path> KorvelCrossPromo::IconPath(const std::string& appId) {
    if (!IsSafeFileNamePart(appId)) return std::nullopt;
    // Before the routine has set the folder, the same path is built here, so the result does not
    // depend on the order of calls.
    const std::filesystem::path folder =
        S().promoFolderPath.empty() ? engine::Application::dataPath() / FolderName : S().promoFolderPath;
    return folder / (appId + ".png");
}

void KorvelCrossPromo::SetStoreURL(KorvelCrossPromoItem& item) {
    // Replaces any address the configuration gave. The id is escaped because it becomes a query
    // value.
    item.store_url =
        KorvelManager::serviceSettings().storeBaseUrl + "/store/apps/details?id=" + engine::UrlEscape(item.app_id);
}

// A zero count alone is not enough: it is also zero before Init and for an empty list.
bool KorvelCrossPromo::crossPromoAvailable() {
    return S().isReadyToShow && S().remainingDownloads == 0;
}

const KorvelCrossPromoData* KorvelCrossPromo::GetCrossPromoData() {
    // Points into the shared state, so a reset changes what the caller sees through it.
    return S().isReadyToShow ? &S().localPromoData : nullptr;
}

const std::filesystem::path& KorvelCrossPromo::promoFolderPath() {
    return S().promoFolderPath;
}

int KorvelCrossPromo::remainingDownloads() {
    return S().remainingDownloads;
}

void KorvelCrossPromo::ResetForTests() {
    // Raised along with the wipe, so requests still under way are ignored when they answer.
    ++Generation();
    S() = State{};
}

}  // namespace vexa
