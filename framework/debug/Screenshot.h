// Developer screenshots from the keys: Escape pauses or resumes, Space writes the screen as "SS_<code>.png" and
// counts the captures in the preference "screenshtolast". Acts only when something calls it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Screenshot : public engine::Component {
public:
    void UpdateScreenshot();
    // "1", "2" or "3" for the store's three screen sizes, empty for any other.
    static std::string CodeFor(int width, int height);

    static void Reflect(engine::TypeBuilder<Screenshot>& t);
};

}  // namespace vexa
