/*
 * Each frame Update polls the keys through HandleKeyPresses, which acts only when a subclass
 * overrides AcceptKeyPresses. OpenUI builds the menu through the subclass on first use and then
 * shows it. The developer record is shared static state, and DebugData passes through LoadPrefs
 * whenever that record is null.
 */
#include "framework/debug/Debugger.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "framework/debug/DebugUI.h"
#include "framework/save/Save.h"

namespace vexa {

std::unique_ptr<Debugger::Data> Debugger::_debugData;
bool Debugger::_dataInitialized = false;

namespace {
const engine::ProcessReset reset{[] { Debugger::ResetForTests(); }};
}

void Debugger::ResetForTests() {
    _debugData.reset();
    _dataInitialized = false;
}

// LoadPrefs leaves the record null, so callers must handle a null result.
Debugger::Data* Debugger::DebugData() {
    if (_debugData == nullptr) LoadPrefs(false);
    return _debugData.get();
}

void Debugger::LoadPrefs(bool force) {
    if (_dataInitialized && _debugData != nullptr && !force) return;
    _dataInitialized = true;
    // The save store keeps only its registered records, and this one is not among them: nothing comes back.
    _debugData.reset();
}

void Debugger::OnEnable() {
    // Developer builds keep it; a player never reaches the menu or the keys.
    engine::Object::Destroy(&sceneObject());
}

void Debugger::Update() {
    HandleKeyPresses();
}

void Debugger::OpenUI() {
    // The flag is set before the menu is built, so creation and Init are tried once; later calls
    // only reactivate the menu.
    if (!_initialized) {
        _initialized = true;
        CreateDebugUI();
        if (DebugUI* ui = debugUi.Get()) ui->Init();
    }
    if (DebugUI* ui = debugUi.Get()) ui->sceneObject().SetActive(true);
}

bool Debugger::KeyShift(engine::KeyCode key) {
    return engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(key);
}

bool Debugger::HandleKeyPresses() {
    if (!AcceptKeyPresses()) return false;
    // Plain R restarts; with left shift held it does nothing, which keeps it apart from the
    // shifted shortcuts below.
    if (engine::Input::GetKeyDown(engine::KeyCode::R) && !engine::Input::GetKey(engine::KeyCode::LeftShift)) Restart();
    if (KeyShift(engine::KeyCode::S)) SaveAllToData();
    if (KeyShift(engine::KeyCode::L)) LoadFromFile();
    return true;
}

void Debugger::SaveAllToData() {
    (void)Save::Instance().SaveAll();
}

void Debugger::Reflect(engine::TypeBuilder<Debugger>& t) {
    t.Field("debugUi", &Debugger::debugUi);
}

namespace {
const engine::TypeRegistrar<Debugger> registrar("Debugger");
}

}  // namespace vexa
