// Keeps the calls components schedule on scaled time (Invoke, InvokeRepeating) and makes them when they are due.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

namespace detail {

struct InvokeRecord {
    Component* owner;
    std::string key;
    std::function<void()> call;
    double due;
    float interval;  // < 0: once
    bool cancelled = false;
};

}  // namespace detail

class InvokeScheduler {
public:
    void Add(Component& owner, std::string key, std::function<void()> call, float delay, float interval);
    // The owner's calls under `key`, or all of them when `key` is null.
    void Cancel(Component& owner, const std::string* key);
    bool IsInvoking(const Component& owner, const std::string* key) const;

private:
    friend class Engine;
    // The frame's pass: makes the calls that are due, each behind the exception boundary.
    void Process();
    void Reset() { invokes_.clear(); }

    std::vector<std::unique_ptr<detail::InvokeRecord>> invokes_;
};

}  // namespace engine
