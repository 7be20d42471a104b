// Injectable clocks: the frame clock (real or virtual) and the wall clock (unix seconds).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Monotonic seconds since an arbitrary start.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

class RealClock : public IClock {
public:
    double Now() const override;
};

// Advances only when told; headless runs and tests use it.
class VirtualClock : public IClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double now) { now_ = now; }

private:
    double now_ = 0.0;
};

// Unix time in whole seconds (UTC), for every timer that survives a restart.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::int64_t UnixSeconds() const = 0;
    virtual double UnixSecondsPrecise() const { return static_cast<double>(UnixSeconds()); }
};

class SystemWallClock : public IWallClock {
public:
    std::int64_t UnixSeconds() const override;
    double UnixSecondsPrecise() const override;
};

// Unix time that starts at the real time and from then on moves with a frame clock (a headless run's virtual one), so
// the run's timers follow its frames however fast the machine plays them, while time between runs still counts.
class RunWallClock : public IWallClock {
public:
    RunWallClock(std::shared_ptr<const IClock> clock, double startUnixSeconds);
    std::int64_t UnixSeconds() const override;
    double UnixSecondsPrecise() const override;
    // Moves the clock on (or back, for a negative count) as a device clock that is set, while the frames go on.
    void Jump(double seconds) { jumped_ += seconds; }

private:
    std::shared_ptr<const IClock> clock_;
    double startUnix_;
    double clockStart_;
    double jumped_ = 0.0;
};

class FakeWallClock : public IWallClock {
public:
    explicit FakeWallClock(std::int64_t now = 1'700'000'000) : now_(now) {}
    std::int64_t UnixSeconds() const override { return now_; }
    void Set(std::int64_t now) { now_ = now; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

private:
    std::int64_t now_;
};

}  // namespace engine
