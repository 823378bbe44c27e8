// The timer control over QTimer.
#include "ui/timer.h"

#include <QTimer>

#include "ui/form.h"

namespace ui {

Timer::Timer(Form& form) : form_(form), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        if (!TimerEvent) return;
        const FormHandlerScope running(&form_);
        TimerEvent();
    });
}

Timer::~Timer() {
    timer_->disconnect();
}

int Timer::Interval() const {
    return timer_->interval();
}

void Timer::SetInterval(int milliseconds) {
    // A negative interval is stored as 0, so -50 becomes 0, and Apply then stops the timer.
    timer_->setInterval(milliseconds < 0 ? 0 : milliseconds);
    Apply();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void Timer::Apply() {
    // Both setters end here, so the interval and the enabled flag may be set in either order; the
    // timer runs only when both allow it.
    if (enabled_ && timer_->interval() > 0)
        timer_->start();
    else
        timer_->stop();
}

} // namespace ui
