// Book-keeping for task coroutine frames: the live ones (so a process reset can free frames that wait forever) and
// the one-shot resumer a waiting frame leaves with whatever will wake it.
#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>

namespace engine::detail {

class TaskPromiseBase;

// Wakes one suspended frame once; does nothing if the frame was destroyed meanwhile or a reset is under way.
class Resumer {
public:
    explicit Resumer(std::coroutine_handle<> frame) : frame_(frame) {}
    void Resume();
    void Disarm() { frame_ = {}; }

private:
    std::coroutine_handle<> frame_;  // touched on the main thread only
};

class TaskFrames {
public:
    static void Add(TaskPromiseBase* promise);
    static void Remove(TaskPromiseBase* promise);
    static std::size_t Count();
    // Destroys every live frame; they are all suspended, since resets run between frames.
    static void DestroyAll();
    static bool resetting();
};

// What every task promise shares: registration as a live frame and the resumer of its current wait.
class TaskPromiseBase {
public:
    TaskPromiseBase() { TaskFrames::Add(this); }
    ~TaskPromiseBase() {
        if (resumer_) resumer_->Disarm();
        TaskFrames::Remove(this);
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // A fresh resumer for the wait about to begin; the previous one can no longer wake this frame.
    std::shared_ptr<Resumer> PrepareWait() {
        if (resumer_) resumer_->Disarm();
        resumer_ = std::make_shared<Resumer>(frame_);
        return resumer_;
    }
    std::coroutine_handle<> frame() const { return frame_; }

protected:
    std::coroutine_handle<> frame_;

private:
    std::shared_ptr<Resumer> resumer_;
};

}  // namespace engine::detail
