#pragma once
// The 3D command button: a bevelled push button showing its picture, or its caption
// (QAbstractButton::text) in its fore colour, centred. It raises Click
// (QAbstractButton::clicked) when pressed and released over it.

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace platform {

class SSCommand : public QAbstractButton {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);

    // The colour of the caption.
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor foreColor_{Qt::black};
    int bevelWidth_ = 2;
};

}  // namespace platform
