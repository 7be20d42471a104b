// A one-line text entry: a tap starts editing, typed characters go into its text label, and ending the edit (a
// return, or a call) hands the text on. Its placeholder shows while the text is empty.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class TypeBuilder;

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Raised with the entered text when an edit ends.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    // Typed characters while editing; ignored otherwise.
    void Type(const std::string& characters);
    void Backspace();
    void DeactivateInputField();

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<InputField>& t);

private:
    void Show();

    std::string text_;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine
