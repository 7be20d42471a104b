/*
 * Turns the player's entry into and exit from a trigger volume into showing and hiding the panel.
 * Init can be called from outside or by Start; it passes the camera on to the panel and refreshes
 * the collection. Show and hide requests go through ToggleUI, which does nothing without a panel.
 */
#include "game/progression/nest/WorldEggCollectionDisplay.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/nest/EggCollection.h"
#include "game/progression/nest/UIEggCollectionDisplay.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<WorldEggCollectionDisplay> registrar("WorldEggCollectionDisplay");
}

void WorldEggCollectionDisplay::Init(engine::Camera* worldCamera) {
    // Marks the camera as handed over, so a later Start does not replace it with the level's main
    // one.
    _initialised = true;
    if (UIEggCollectionDisplay* ui = _collectionUI.Get()) ui->Init(worldCamera);
    if (EggCollection* collection = _eggCollection.Get()) collection->Refresh();
}

void WorldEggCollectionDisplay::Start() {
    // The base scene lives below this layer and cannot hand its camera over; the level's main camera is the one.
    if (_initialised) return;
    ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    // Init runs even with a null camera, so the panel is still hidden and the collection
    // refreshed.
    Init(cameras != nullptr ? cameras->Main() : nullptr);
}

void WorldEggCollectionDisplay::ToggleUI(bool on) {
    UIEggCollectionDisplay* ui = _collectionUI.Get();
    if (ui == nullptr) return;
    if (on)
        ui->Show();
    else
        ui->Hide();
}

void WorldEggCollectionDisplay::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    ToggleUI(true);
    // Raised after the panel was told to show, so listeners find it already marked as shown.
    Entered.Raise();
}

void WorldEggCollectionDisplay::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() != nullptr) ToggleUI(false);
}

void WorldEggCollectionDisplay::Reflect(engine::TypeBuilder<WorldEggCollectionDisplay>& t) {
    t.Field("_collectionUI", &WorldEggCollectionDisplay::_collectionUI)
        .Field("_eggCollection", &WorldEggCollectionDisplay::_eggCollection)
        .Method("ToggleUI", &WorldEggCollectionDisplay::ToggleUI);
}

}  // namespace vexa
