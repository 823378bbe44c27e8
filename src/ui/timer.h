// A timer control: runs its Timer event every Interval milliseconds while it is enabled.
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace ui {

class Form;

// A form's timer: its Timer event runs as the form's handler (FormHandlerScope).
class Timer {
  public:
    explicit Timer(Form& form);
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
    Form& form_;
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = false;
};

} // namespace ui
