#include "frmSplash.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "BundledFonts.h"
#include "TextesDemarrage.h"
#include "assets/Artwork.h"
#include "platform/controls/Bevels.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowHints.h"
#include "window/TextesMirvale.h"

namespace startup {

namespace {

constexpr int kLargeurClient = 482;
constexpr int kHauteurClient = 347;

QLabel* NouveauLabel(QWidget* parent, QRect place, const QFont& police) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setFont(police);
    return label;
}

}  // namespace

frmSplash::frmSplash(EtatProgramme& état, std::function<void()> quandFermé, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), état_(état), quandFermé_(std::move(quandFermé)) {
    setObjectName("frmSplash");
    // A fixed dialog frame with no title bar: the window draws the frame itself around its
    // client area, and cannot be resized.
    setFixedSize(kLargeurClient + 2 * platform::kDialogFrame, kHauteurClient + 2 * platform::kDialogFrame);
    ZoneClient = new QWidget(this);
    ZoneClient->setObjectName("ZoneClient");
    ZoneClient->setGeometry(platform::kDialogFrame, platform::kDialogFrame, kLargeurClient, kHauteurClient);
    ConstruitControles();
}

void frmSplash::ConstruitControles() {
    Frame1 = new QGroupBox(ZoneClient);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(7, 0, 467, 306);

    lblCompanyProduct = NouveauLabel(Frame1, {9, 13, 127, 24}, platform::LayoutFont("Arial", 15.75, true));
    lblCompanyProduct->setObjectName("lblCompanyProduct");
    lblCompanyProduct->setText("MIROVALINE");

    lblVersion = NouveauLabel(Frame1, {131, 41, 72, 19}, platform::LayoutFont("Arial", 12, true));
    lblVersion->setObjectName("lblVersion");
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblVersion->setText("Version 1");

    lblWarning = NouveauLabel(Frame1, {10, 107, 314, 115}, platform::LayoutFont("Arial", 8.25));
    lblWarning->setObjectName("lblWarning");
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWarning->setWordWrap(true);
    lblWarning->setFrameShape(QFrame::Box);
    lblWarning->setLineWidth(1);
    lblWarning->setAutoFillBackground(true);
    QPalette palette = lblWarning->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    lblWarning->setPalette(palette);
    lblWarning->setText("Avertissement");

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(336, 107, 117, 112);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setLineWidth(1);
    imgLogo->setScaledContents(true);
    // Named as PNG, the logo is read by Qt's own reader, without loading every image plugin
    // to guess its format: the start-up window comes up sooner.
    imgLogo->setPixmap(QPixmap(QString::fromUtf8(artwork::kLogo), "PNG"));

    // A 3D command button with a caption and no picture, in front of the frame.
    CommandStart = new platform::SSCommand(ZoneClient);
    CommandStart->setObjectName("CommandStart");
    CommandStart->setGeometry(15, 230, 448, 31);
    CommandStart->setFont(platform::LayoutFont("MS Sans Serif", 8.25));
    CommandStart->setForeColor(platform::OleColor(platform::kSysButtonText));
    CommandStart->setBevelWidth(2);
    CommandStart->setCursor(Qt::UpArrowCursor);
    CommandStart->setText("START");
    CommandStart->raise();
    connect(CommandStart, &platform::SSCommand::clicked, this, [this] { CommandStart_Click(); });
}

void frmSplash::Form_Load() {
    état_.Langue = 2;
    état_.VersionLogiciel = "1.0";
    lblVersion->setText(QString::fromStdString("Version " + état_.VersionLogiciel));
    lblVersion->adjustSize();
    textes::ComposeTitre(état_.Langue, état_.VersionLogiciel, état_.TitreApplication);
    if (const TextesDemarrage* textes = TextesPourLangue(état_.Langue)) {
        lblCompanyProduct->setText(QString::fromUtf8(textes->produit));
        lblCompanyProduct->adjustSize();
        CommandStart->setText(QString::fromUtf8(textes->démarrer));
        lblWarning->setText(QString::fromStdString(Avertissement(*textes)));
    }
}

void frmSplash::setVisible(bool visible) {
    // Out of the task bar: the hint goes on the window before it is first mapped.
    if (visible && !horsBarreDesTâches_) {
        horsBarreDesTâches_ = true;
        platform::KeepOutOfTaskbar(*this);
    }
    QDialog::setVisible(visible);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::DrawDialogFrame(painter, rect());
}

void frmSplash::showEvent(QShowEvent* event) {
    // Centred on the screen when it opens, whatever the platform would choose.
    if (const QScreen* écran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(écran->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

void frmSplash::CommandStart_Click() { close(); }

void frmSplash::Form_Unload(int& cancel) {
    cancel = 0;
    if (quandFermé_) quandFermé_();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // The main window is created once, whatever closes this window and however often.
    if (fermé_) {
        event->accept();
        return;
    }
    fermé_ = true;
    int cancel = 0;
    Form_Unload(cancel);
    event->accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Enter presses the start button, as the one button of the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CommandStart->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSplash::reject() { close(); }

}  // namespace startup
