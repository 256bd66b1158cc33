#pragma once
// The program's message boxes, behind an interface so that tests answer them from a script.
// Every box has the given title and no icon.

#include <QString>

class QWidget;

namespace platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Yes and No buttons, Yes the default; true when the user answers Yes.
    virtual bool Question(const QString& title, const QString& text) = 0;
    // One OK button; returns however the box is closed.
    virtual void Notice(const QString& title, const QString& text) = 0;
};

// The boxes shown with QMessageBox, modal to the application.
class QtDialogs : public Dialogs {
public:
    // The boxes are centred on `parent` when one is given.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    bool Question(const QString& title, const QString& text) override;
    void Notice(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace platform
