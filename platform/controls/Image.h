#pragma once
// The image: a picture with no back colour of its own, shown at its own size or stretched to
// the control. BorderStyle 1 frames it: a 2-pixel sunken frame, or a 1-pixel line when its
// appearance is flat. Raises Click, MouseDown and MouseUp.

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "ClickTracker.h"

namespace platform {

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    // 0 no frame, 1 frame.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Flat appearance: the frame is a 1-pixel line instead of a sunken 3D frame.
    bool flat() const { return flat_; }
    void setFlat(bool on);

    // Width of the frame as it is now drawn: 0, 1 (flat) or 2 (3D).
    int frameWidth() const;

signals:
    void Click();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
    bool flat_ = false;
    ClickTracker clicks_;
};

}  // namespace platform
