// `UIInfoPanelState`: the info panel's two tabs, apart from the panel so its tab buttons can name them.
#pragma once

namespace vexa {

enum class UIInfoPanelState : int {
    Fennik = 0,
    Squad = 1,
};

}  // namespace vexa
