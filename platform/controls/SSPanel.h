#pragma once
// The 3D panel: a rectangle in its back colour with an optional outline, an outer bevel, a
// band in the back colour and an inner bevel, holding an optional caption centred on its
// face and wrapped over as many lines as it needs. It contains other controls, raises
// Click, MouseDown and MouseUp, and can dock to the bottom edge of its parent.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "ClickTracker.h"

#include "platform/controls/CaptionArea.h"

namespace platform {

class SSPanel : public QWidget {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);

    const PanelLook& look() const { return look_; }
    void setLook(const PanelLook& look);
    // The press look of a button panel changes the outer bevel alone.
    void setBevelOuter(Bevel bevel);

    // Align 2: the panel keeps its height and covers the full width of the parent's bottom
    // edge, following every resize of the parent.
    void setAlignBottom(bool on);
    bool alignBottom() const { return alignBottom_; }

    // Repaints the panel at once, without waiting for the event loop.
    void Refresh();

signals:
    void Click();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DockToBottom();

    QString caption_;
    QColor backColor_{Qt::lightGray};
    QColor foreColor_{Qt::black};
    PanelLook look_;
    bool alignBottom_ = false;
    ClickTracker clicks_;
};

}  // namespace platform
