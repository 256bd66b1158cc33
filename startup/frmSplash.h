#pragma once
// The start-up window: product, version, legal warning and the start button. Closing it, in
// any way, hands over to the main window.

#include <QDialog>
#include <functional>

#include "EtatProgramme.h"

class QGroupBox;
class QLabel;

namespace platform {
class SSCommand;
}

namespace startup {

class frmSplash : public QDialog {
public:
    // quandFermé runs when the window closes: it creates and shows the main window.
    frmSplash(EtatProgramme& état, std::function<void()> quandFermé, QWidget* parent = nullptr);

    void Form_Load();
    void CommandStart_Click();
    void Form_Unload(int& cancel);

    // The client area, inside the dialog frame; the controls are placed in it.
    QWidget* ZoneClient = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* imgLogo = nullptr;
    platform::SSCommand* CommandStart = nullptr;

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape closes the window like any other way out, instead of only hiding it.
    void reject() override;

private:
    void ConstruitControles();

    EtatProgramme& état_;
    std::function<void()> quandFermé_;
    bool fermé_ = false;
    bool horsBarreDesTâches_ = false;
};

}  // namespace startup
