// The interface sounds screens ask for, and muffling of the game's sounds while a muffling screen is open.
// Implemented by an engine object (a data asset or a component), so that a destroyed provider reads as none.
#pragma once

namespace vexa {

class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;
    virtual void Init() = 0;
    virtual void PlayDefaultPopupShow() = 0;
    virtual void PlayDefaultPopupHide() = 0;
    virtual void PlayDefaultPanelShow() = 0;
    virtual void PlayDefaultPanelHide() = 0;
    virtual void PlayDefaultPopoverShow() = 0;
    virtual void PlayDefaultPopoverHide() = 0;
    // The popover sound of a show (true) or a hide, for the elements that show and hide like popovers.
    void PlayDefaultPopover(bool show) {
        if (show) {
            PlayDefaultPopoverShow();
        } else {
            PlayDefaultPopoverHide();
        }
    }
    virtual void PlayDefaultClickSound() = 0;
    virtual void PlayClickDown() = 0;
    virtual void PlayClickUp() = 0;
    // True once per muffling screen shown, false once per such screen hidden.
    virtual void ToggleMuffle(bool on) = 0;
};

}  // namespace vexa
