#pragma once
// The picture box: a rectangle in its back colour with a 2-pixel sunken border, showing its
// picture at the top-left of the area inside the border. Raises Click; Move places it at a
// new Left and Top in one step.

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "ClickTracker.h"

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit PictureBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

    void Move(int left, int top) { move(left, top); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    QColor backColor_{Qt::white};
    ClickTracker clicks_;
};

}  // namespace platform
