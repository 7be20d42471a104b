// The common base of swappers over one kind of option: picks the option for an index and hands it to the subclass.
#pragma once

#include <vector>

#include "framework/anim/ISwapper.h"
#include "framework/utils/Extensions.h"

namespace vexa {

template <class T>
class SwapperGeneric : public ISwapper {
public:
    const std::vector<T>& Options() const { return _options; }
    std::vector<T>& Options() { return _options; }
    int OptionsCount() const { return static_cast<int>(_options.size()); }

    void Swap(int index) override { HandleSwap(PickOption(index)); }

protected:
    virtual void HandleSwap(const T& value) = 0;

    // An empty list gives T's default (no sprite, no object), which HandleSwap must accept.
    T PickOption(int index) const {
        if (index == -1) return Extensions::PickRandom(_options, 0);
        return Extensions::PickClamped(_options, index);
    }

    // Subclasses describe the options with their own fields.
    template <class D>
    static void ReflectOptions(engine::TypeBuilder<D>& t) {
        t.template Base<ISwapper>().Field("_options", &SwapperGeneric<T>::_options);
    }

    std::vector<T> _options;
};

}  // namespace vexa
