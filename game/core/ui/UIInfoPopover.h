// The info bubble over a point of the world: an icon, a title and a description.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popover.h"

namespace vexa {

class UIInfoPopover : public Popover {
public:
    void SetupAndShow(const engine::Vector3& position, engine::Sprite* icon, const std::string& title,
                      const std::string& description);

    static void Reflect(engine::TypeBuilder<UIInfoPopover>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _descriptionLabel;
};

}  // namespace vexa
