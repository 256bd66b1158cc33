#pragma once
// Tells a click apart for the controls that raise Click: a press of the left button on the
// control followed by its release over the same control. A release elsewhere, or of another
// button, is no click.

#include <QMouseEvent>
#include <QRect>

namespace platform {

class ClickTracker {
public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // Forgets the press in any case; true when this release completes a click.
    bool ReleaseCompletesClick(const QMouseEvent& event, const QRect& control) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        return wasPressed && event.button() == Qt::LeftButton && control.contains(event.position().toPoint());
    }

private:
    bool pressed_ = false;
};

}  // namespace platform
