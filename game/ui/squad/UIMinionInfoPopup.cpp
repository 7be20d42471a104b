/*
 * Fills labels and 3D holders from a minion's facts and runs a looping ticker beneath them. Init
 * supplies the data and OnShown starts the ticker; TickerRoutine places a random fact just outside
 * the viewport's right edge, Update moves it left, and once it has left the viewport StartTicker
 * begins again with another pick. _isActive and _placing tell Update when it may move the text,
 * and Hide resets both.
 */
#include "game/ui/squad/UIMinionInfoPopup.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"
#include "game/actors/minions/VirtualMinionAttachments.h"
#include "game/actors/minions/VirtualMinionSkinSwitcher.h"
#include "game/core/config/MinionFacts.h"
#include "game/core/utils/TextFormat.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIMinionInfoPopup> registrar("UIMinionInfoPopup");

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void UIMinionInfoPopup::Init(AgentType agentType) {
    // The fallback is static because facts is a reference that is read throughout the method;
    // without a database, every label and visual is filled from these default facts.
    static const MinionFacts kNone;
    const MinionFactsDatabase* database = _minionFactsData.Get();
    const MinionFacts& facts = database != nullptr ? database->GetMinionFacts(agentType) : kNone;
    SetLabel(_vexaName, facts.MinionName());
    SetLabel(_vexaWeight, TextFormat::Fill(WeightFormat, facts.MinionWeight()));
    SetLabel(_vexaLength, TextFormat::Fill(LengthFormat, facts.MinionLength()));
    SetLabel(_vexaInfo, facts.MinionDescription());
    _favouriteFoodName = facts.FavoriteFood();
    _favouriteGhoulName = facts.FavoriteGhoul();
    // Has to be set before StartTicker below, since the routine picks its text from this list.
    _funFacts = facts.FunFacts();
    ChangeVexaVisuals(facts.MinionVisual(), facts.MinionEgg());
    // Shown already (a second minion from the same page): the ticker moves on to this one's facts.
    if (_isActive) StartTicker();
}

// Empties both holders before making anything, so a repeated call does not pile up models and a
// null template leaves its holder empty instead of showing the previous minion.
void UIMinionInfoPopup::ChangeVexaVisuals(const engine::Template* visual, const engine::Template* egg) {
    engine::Transform* minionHolder = _vexaContainer.Get();
    engine::Transform* eggHolder = _eggContainer.Get();
    if (minionHolder != nullptr) Extensions::DestroyChildren(*minionHolder);
    if (eggHolder != nullptr) Extensions::DestroyChildren(*eggHolder);
    if (visual != nullptr && minionHolder != nullptr) {
        if (engine::SceneObject* minion = engine::Instantiate(*visual, minionHolder)) {
            // The facts show the bare minion in its first look.
            if (auto* attachments = minion->GetComponentInChildren<VirtualMinionAttachments>(true))
                attachments->DisableAllAttachments();
            if (auto* skin = minion->GetComponentInChildren<VirtualMinionSkinSwitcher>(true)) skin->SetMinionSkin(1);
        }
    }
    if (egg != nullptr && eggHolder != nullptr) {
        if (engine::SceneObject* made = engine::Instantiate(*egg, eggHolder)) {
            const int layer = engine::Layers::NameToLayer(kModelLayer);
            // The layer is set on the whole hierarchy, as changing only the root would leave the
            // egg's child objects on their own layers. A negative result means the name is no
            // known layer, and the egg keeps its own.
            if (layer >= 0) Extensions::SetLayerRecursively(*made, layer);
        }
    }
}

std::string UIMinionInfoPopup::GetRandomFunFact() const {
    return Extensions::PickRandom(_funFacts);
}

void UIMinionInfoPopup::OnShown() {
    Popup::OnShown();
    _isActive = true;
    StartTicker();
}

void UIMinionInfoPopup::Hide(bool animate) {
    Popup::Hide(animate);
    // The routine must not resume after hiding and place the text again. Stopping it midway also
    // skips its last line, so _placing is cleared here by hand.
    if (_ticker) StopRoutine(_ticker);
    _ticker = {};
    _placing = false;
    ResetTickerText();
    _isActive = false;
}

// Picks the next fact but makes it fully transparent, so it is not seen at the old position before
// TickerRoutine has placed it and set the alpha back to 1.
void UIMinionInfoPopup::ResetTickerText() {
    engine::Text* text = _scrollerText.Get();
    if (text == nullptr) return;
    engine::Color color = text->color();
    color.a = 0.0f;
    text->SetColor(color);
    text->SetText(GetRandomFunFact());
}

// Stops a running routine first, so two never place the same text. _placing goes up before the
// start, which keeps Update from moving the text or restarting the ticker until it is placed.
void UIMinionInfoPopup::StartTicker() {
    if (_ticker) StopRoutine(_ticker);
    _placing = true;
    _ticker = StartRoutine(TickerRoutine());
}

engine::Routine UIMinionInfoPopup::TickerRoutine() {
    ResetTickerText();
    // The new text's width is known once the frame has laid it out.
    co_await engine::NextFrame{};
    engine::Text* text = _scrollerText.Get();
    const engine::RectTransform* viewport = _scrollViewport.Get();
    if (text != nullptr && viewport != nullptr) {
        text->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        engine::Vector3 at = text->transform().position();
        // Puts the text's left edge on the viewport's right edge: with that edge at x = 10 and a
        // half width of 3, the centre goes to 13 and the text spans 10 to 16.
        at.x = viewport->GetWorldCorners()[2].x + TickerHalfWidth();
        text->transform().SetPosition(at);
    }
    _placing = false;
}

// Scales the layout width to world units, because the viewport corners it is combined with are in
// world space: a width of 400 at scale 0.01 is 4 units, so half is 2. The edge methods add or
// subtract this from the position, which they take as the text's centre.
float UIMinionInfoPopup::TickerHalfWidth() const {
    const engine::Text* text = _scrollerText.Get();
    return text != nullptr ? text->preferredWidth() * text->transform().lossyScale().x * 0.5f : 0.0f;
}

float UIMinionInfoPopup::TickerLeft() const {
    const engine::Text* text = _scrollerText.Get();
    return text != nullptr ? text->transform().position().x - TickerHalfWidth() : 0.0f;
}

float UIMinionInfoPopup::TickerRight() const {
    const engine::Text* text = _scrollerText.Get();
    return text != nullptr ? text->transform().position().x + TickerHalfWidth() : 0.0f;
}

void UIMinionInfoPopup::Update() {
    engine::Text* text = _scrollerText.Get();
    const engine::RectTransform* viewport = _scrollViewport.Get();
    if (!_isActive || _placing || text == nullptr || viewport == nullptr) return;
    // A type without fun facts has nothing to scroll.
    if (_funFacts.empty()) return;
    // The fact is through once its right edge lies left of the viewport's left edge, so a long
    // text scrolls out completely before the next one is picked.
    if (viewport->GetWorldCorners()[0].x > TickerRight()) {
        StartTicker();
        return;
    }
    engine::Vector3 at = text->transform().position();
    // Unscaled time keeps the ticker moving while game time is slowed or paused. At speed 1, a
    // frame of 0.02 s moves it 0.02 world units.
    at.x -= _scrollSpeed * engine::Time::unscaledDeltaTime();
    text->transform().SetPosition(at);
}

void UIMinionInfoPopup::Reflect(engine::TypeBuilder<UIMinionInfoPopup>& t) {
    t.Base<Popup>()
        .Field("_minionFactsData", &UIMinionInfoPopup::_minionFactsData)
        .Field("_vexaName", &UIMinionInfoPopup::_vexaName)
        .Field("_vexaWeight", &UIMinionInfoPopup::_vexaWeight)
        .Field("_vexaLength", &UIMinionInfoPopup::_vexaLength)
        .Field("_vexaInfo", &UIMinionInfoPopup::_vexaInfo)
        .Field("_vexaContainer", &UIMinionInfoPopup::_vexaContainer)
        .Field("_eggContainer", &UIMinionInfoPopup::_eggContainer)
        .Field("_favouriteFood", &UIMinionInfoPopup::_favouriteFood)
        .Field("_favouriteGhoul", &UIMinionInfoPopup::_favouriteGhoul)
        .Field("_scrollViewport", &UIMinionInfoPopup::_scrollViewport)
        .Field("_scrollerText", &UIMinionInfoPopup::_scrollerText)
        .Field("_scrollSpeed", &UIMinionInfoPopup::_scrollSpeed);
}

}  // namespace vexa
