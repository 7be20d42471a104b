// One text of the SDK in every language it carries, by text key.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct LocalizationData {
    std::string code;
    std::string ar;
    std::string de;
    std::string en;
    std::string fr;
    std::string hi;
    std::string it;
    std::string jp;
    std::string ko;
    std::string pt;
    std::string ru;
    std::string sp;
    std::string tr;
    std::string zh;

    static void Reflect(engine::TypeBuilder<LocalizationData>& t);
};

}  // namespace vexa
