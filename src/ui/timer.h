// A timer control: runs its Timer event every Interval milliseconds while it is enabled.
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace ui {

class Timer {
  public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const;
    // An interval of 0 stops the timer, as a disabled one.
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> TimerEvent;

  private:
    void Apply();
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = false;
};

} // namespace ui
