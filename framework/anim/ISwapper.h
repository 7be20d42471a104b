// One visual aspect of an object that can be switched to one of its configured options by index.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ISwapper {
public:
    virtual ~ISwapper() = default;
    // -1 picks an option at random; any other index is clamped to the options there are.
    virtual void Swap(int index) = 0;

    static void Reflect(engine::TypeBuilder<ISwapper>& t);
};

}  // namespace vexa
