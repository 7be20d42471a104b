// An address opener for tests: every address it was handed, in order.
#pragma once

#include <string>
#include <vector>

#include "platform/IUrlOpener.h"

namespace platform {

class RecordingUrlOpener : public IUrlOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace platform
