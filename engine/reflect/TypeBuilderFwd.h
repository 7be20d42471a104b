// For headers that declare `static void Reflect(engine::TypeBuilder<T>&)` without pulling in the registry.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
