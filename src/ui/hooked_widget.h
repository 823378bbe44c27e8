// Qt widgets that hand their key, focus and mouse events to the control that wraps them.
#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls.h"

namespace ui {

// The wrapped widget keeps a pointer to its control; the control clears it when it goes first.
template <class W> class Hooked : public W {
  public:
    template <class... Args>
    explicit Hooked(Control* owner, Args&&... args) : W(std::forward<Args>(args)...), owner_(owner) {}
    void Detach() { owner_ = nullptr; }
    bool clickOnRelease = false;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!owner_) return W::keyPressEvent(event);
        owner_->HandleKey(event, [this](QKeyEvent* e) { W::keyPressEvent(e); });
    }
    void focusInEvent(QFocusEvent* event) override {
        W::focusInEvent(event);
        if (owner_) owner_->HandleFocus(true, event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override {
        W::focusOutEvent(event);
        if (owner_) owner_->HandleFocus(false, event->reason());
    }
    void mousePressEvent(QMouseEvent* event) override {
        W::mousePressEvent(event);
        if (owner_ && event->button() == Qt::LeftButton)
            owner_->HandleMousePress(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (owner_ && (event->buttons() & Qt::LeftButton) &&
            owner_->HandleMouseDrag(event->position().toPoint())) {
            event->accept();
            return;
        }
        W::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        W::mouseReleaseEvent(event);
        if (owner_ && event->button() == Qt::LeftButton) {
            owner_->HandleMouseRelease();
            if (owner_ && clickOnRelease) owner_->FireClick();
        }
    }

  private:
    Control* owner_;
};

} // namespace ui
