// Prepares the maker's other apps named by the configuration for the game: each app's icon is kept in a folder on
// the device, downloaded only when it is not there yet, and each entry points at its icon and its store page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "publishing/KorvelCrossPromoData.h"

namespace vexa {

class KorvelCrossPromo : public engine::Component {
public:
    static constexpr const char* ObjectName = "[KorvelCrossPromo]";
    static constexpr const char* FolderName = "korvelPromo";
    // An icon is a small picture; a larger answer is refused rather than held in memory.
    static constexpr std::size_t MaxIconBytes = 4u << 20;

    // Once per run: creates "[KorvelCrossPromo]" when there is none and starts preparing the list.
    static void Init();
    static bool crossPromoAvailable();
    // The list once it is ready; none before.
    static const KorvelCrossPromoData* GetCrossPromoData();
    static const std::filesystem::path& promoFolderPath();
    static int remainingDownloads();

    // The icon file of an app, in the promotion folder; none when the id could name a file elsewhere.
    static std::optional<std::filesystem::path> IconPath(const std::string& appId);
    static void SetStoreURL(KorvelCrossPromoItem& item);
    // Whether downloaded bytes are a PNG picture, the only form these icon files hold.
    static bool IsPng(const std::string& bytes);

    static void Reflect(engine::TypeBuilder<KorvelCrossPromo>& t);
    static void ResetForTests();

private:
    engine::Routine InitRoutine();
    static void DownloadAndSaveImage(const std::string& url, const std::filesystem::path& filePath, size_t entry);
};

}  // namespace vexa
