// Where the process keeps one service: the implementation a test (or a phone build) installed, else the
// desktop stand-in, made on first use. Each service's source file holds one, constant-initialised.
#pragma once

#include <memory>

namespace platform {

template <class Interface, class Desktop>
class ServiceSlot {
public:
    constexpr ServiceSlot() = default;

    Interface& Get() {
        if (service_ == nullptr) service_ = std::make_shared<Desktop>();
        return *service_;
    }
    // Null puts the desktop stand-in back: a new one, made on the next Get.
    void Install(std::shared_ptr<Interface> service) { service_ = std::move(service); }
    void Reset() { service_.reset(); }

private:
    std::shared_ptr<Interface> service_;
};

}  // namespace platform
