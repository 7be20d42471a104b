// A multicast event with handler identity: (owner, method) pairs and keyed callbacks, raised over a snapshot.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

class Subscription;

namespace detail {

// Identity of a handler: who owns it and which method (or key) it is.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 32> method{};
    bool operator==(const HandlerKey&) const = default;
};

template <class M>
HandlerKey MakeKey(const void* owner, M method) {
    static_assert(sizeof(M) <= 32, "member pointer too large for a handler key");
    HandlerKey key;
    key.owner = owner;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
}

// Lets a Subscription cut itself from an event of any signature.
class EventBase {
public:
    virtual ~EventBase() = default;
    virtual void RemoveById(std::uint64_t id) = 0;

protected:
    std::shared_ptr<EventBase*> alive_ = std::make_shared<EventBase*>(this);
    friend class engine::Subscription;
};

}  // namespace detail

// Removes its handler when destroyed or reset; safe when the event is gone first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventBase*> event, std::uint64_t id) : event_(std::move(event)), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ == 0) return;
        if (auto e = event_.lock()) (*e)->RemoveById(id_);
        id_ = 0;
        event_.reset();
    }
    bool active() const { return id_ != 0 && !event_.expired(); }

private:
    std::weak_ptr<detail::EventBase*> event_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event : public detail::EventBase {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adding the same (owner, method) twice raises it twice; Remove takes out one occurrence.
    template <class T, class R, class... P>
    void Add(T* owner, R (T::*method)(P...)) {
        AddHandler(detail::MakeKey(owner, method), OwnerHandle(owner),
                   [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class T, class R, class... P>
    void Remove(T* owner, R (T::*method)(P...)) {
        RemoveKey(detail::MakeKey(owner, method));
    }

    // A callback identified by a key of the caller's choosing (often `this`).
    void Add(const void* key, Callback callback) {
        AddHandler(detail::MakeKey(key, nullptr), ObjectHandle{}, std::move(callback));
    }
    void Remove(const void* key) { RemoveKey(detail::MakeKey(key, nullptr)); }

    // A callback that stays subscribed as long as the returned Subscription lives.
    [[nodiscard]] Subscription Subscribe(Callback callback) {
        std::uint64_t id = AddHandler(detail::HandlerKey{}, ObjectHandle{}, std::move(callback));
        return Subscription(alive_, id);
    }

    // Handlers added during the raise wait for the next one; handlers removed during it are skipped; a handler
    // whose owner object was destroyed is skipped and pruned. An exception from a handler is logged.
    void Raise(Args... args) {
        const std::size_t count = handlers_.size();
        if (count == 0) return;
        // The snapshot of the few handlers most events have lies on the stack: a raise then allocates nothing.
        std::array<std::shared_ptr<Handler>, kStackSnapshot> few;
        std::vector<std::shared_ptr<Handler>> many;
        std::shared_ptr<Handler>* snapshot = few.data();
        if (count <= few.size()) {
            std::copy(handlers_.begin(), handlers_.end(), few.begin());
        } else {
            many = handlers_;
            snapshot = many.data();
        }
        bool prune = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Handler>& h = snapshot[i];
            if (h->removed) continue;
            if (h->checkOwner && Object::Resolve(h->ownerHandle) == nullptr) {
                h->removed = true;
                prune = true;
                continue;
            }
            try {
                h->callback(args...);
            } catch (const std::exception& e) {
                Log::Exception(e);
            } catch (...) {
                Log::Error("An event handler threw a non-standard exception.");
            }
        }
        if (prune) Prune();
    }
    void operator()(Args... args) { Raise(args...); }

    int Count() const {
        int n = 0;
        for (auto& h : handlers_)
            n += h->removed ? 0 : 1;
        return n;
    }
    bool HasHandlers() const { return Count() > 0; }
    void Clear() {
        for (auto& h : handlers_)
            h->removed = true;
        handlers_.clear();
    }

    void RemoveById(std::uint64_t id) override {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                handlers_.erase(it);
                return;
            }
        }
    }

private:
    static constexpr std::size_t kStackSnapshot = 4;

    struct Handler {
        std::uint64_t id = 0;
        detail::HandlerKey key;
        ObjectHandle ownerHandle;
        bool checkOwner = false;
        bool removed = false;
        Callback callback;
    };

    template <class T>
    static ObjectHandle OwnerHandle(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return owner != nullptr ? owner->handle() : ObjectHandle{};
        } else if constexpr (std::is_polymorphic_v<T>) {
            auto* o = dynamic_cast<const Object*>(owner);
            return o != nullptr ? o->handle() : ObjectHandle{};
        } else {
            return ObjectHandle{};
        }
    }

    std::uint64_t AddHandler(detail::HandlerKey key, ObjectHandle owner, Callback callback) {
        auto h = std::make_shared<Handler>();
        h->id = ++nextId_;
        h->key = key;
        h->ownerHandle = owner;
        h->checkOwner = owner.generation != 0;
        h->callback = std::move(callback);
        handlers_.push_back(std::move(h));
        return handlers_.back()->id;
    }

    void RemoveKey(const detail::HandlerKey& key) {
        // The last occurrence goes first, as with a delegate list.
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->key == key && (*it)->key.owner != nullptr) {
                (*it)->removed = true;
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Prune() {
        std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return h->removed; });
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
