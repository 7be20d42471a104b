#include "engine/content/Template.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Template::Reflect(TypeBuilder<Template>& t) {
    t.NoFactory();
}

namespace {
const TypeRegistrar<Template> registrar("Template");
}

}  // namespace engine
