// `UIInfoDisplay`: the HUD banner for short announcements (an area unlocked, ...): one message at a time, faded in,
// held and faded out; a new message replaces a running one.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vexa {

class UIInfoDisplay : public engine::Component {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kHold = 3.0f;
    static constexpr float kFadeOut = 0.5f;

    // Without a colour the major text takes the banner's default one.
    void Show(const std::string& majorText, const std::string& minorText,
              std::optional<engine::Color> majorTextColor = std::nullopt);

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<UIInfoDisplay>& t);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _majorText;
    engine::Ref<engine::Text> _minorText;
    engine::Color _defaultMajorTextColor{0.74f, 0.83f, 0.26f, 1.0f};
    engine::Sequence _showSequence;
};

}  // namespace vexa
