// The main window's construction from the layout table, its board surface and the
// operations it hands over to the engine and to the layer that runs the program.
#include "window/Mirvale.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "assets/Artwork.h"
#include "platform/controls/OleColor.h"
#include "window/Cartesav.h"
#include "window/DispositionMirvale.h"

namespace {

// The design client area; the window covers the screen once it is shown.
constexpr QSize kTailleConception{993, 643};
constexpr std::uint32_t kFondPlateau = 0x00800000;  // navy
constexpr std::uint32_t kTextePlateau = 0x00FFFF00;  // cyan

}  // namespace

// Order matters here. Controls must exist before LieControles binds them, and SSQuit, ssabout and
// PanelAide must be bound before ConnecteEvenements connects to them.
Mirvale::Mirvale(EtatProgramme& etat, ServicesSysteme& services, platform::Dialogs& dialogs,
                 platform::RandomSource& rnd, QString dossierProgramme, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      etat_(etat),
      services_(services),
      dialogs_(dialogs),
      rnd_(rnd),
      dossierProgramme_(std::move(dossierProgramme)) {
    // paintEvent covers the widget with the board surface, and resizeEvent keeps that surface at
    // least as large as the window, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::OleColor(kFondPlateau));
    palette.setColor(QPalette::WindowText, platform::OleColor(kTextePlateau));
    setPalette(palette);
    setWindowIcon(QIcon(QString::fromUtf8(artwork::kWindowIcon)));
    resize(kTailleConception);
    // The board starts at the design size in a format without alpha, matching the opaque painting.
    surfacePlateau_ = QImage(kTailleConception, QImage::Format_RGB32);
    surfacePlateau_.fill(platform::OleColor(kFondPlateau));

    ConstruitControles();
    LieControles();

    // Precise timers: a coarse one may fire 5 % late, and the synthesis would come a second
    // after the 20 seconds the user is told to wait.
    TimerDéplaceCarte = new QTimer(this);
    TimerDéplaceCarte->setTimerType(Qt::PreciseTimer);
    TimerDéplaceCarte->setInterval(20);
    TimerAfficheGlobal = new QTimer(this);
    TimerAfficheGlobal->setTimerType(Qt::PreciseTimer);
    TimerAfficheGlobal->setInterval(20000);

    ConnecteEvenements();
}

Mirvale::~Mirvale() = default;

void Mirvale::ConstruitControles() {
    std::vector<std::pair<int, QWidget*>> surLaFenêtre;
    for (const disposition::Ligne& ligne : disposition::DispositionMirvale()) {
        QWidget* parent = this;
        if (ligne.parent) {
            // The parent is looked up without an index, so it must be an unindexed row already
            // built.
            parent = Controle(QString::fromUtf8(ligne.parent));
            if (!parent) throw std::logic_error(std::string("layout: ") + ligne.nom + " comes before its parent");
        }
        QWidget* controle = disposition::FabriqueControle(ligne, parent);
        // A duplicate key overwrites the earlier entry; the earlier widget stays under its parent
        // but can no longer be found by name.
        controles_[controle->objectName()] = controle;
        if (!ligne.parent) surLaFenêtre.emplace_back(ligne.pile, controle);
    }
    // Raise from the bottom of the pile to its top, so that the lowest rank ends uppermost.
    std::stable_sort(surLaFenêtre.begin(), surLaFenêtre.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Ranks 90, 21, 20 and so on down to 1 are raised in that order, which leaves
    // PanelCentralMaison (rank 1) uppermost and the house images lowest. stable_sort keeps table
    // order for equal ranks, so the later row ends above.
    for (const auto& [rang, controle] : surLaFenêtre) controle->raise();
}

// Returns null for an unknown key rather than throwing; ConstruitControles and Lie turn that null
// into their own errors.
QWidget* Mirvale::Controle(const QString& nom, int index) const {
    const auto trouvé = controles_.find(disposition::Cle(nom, index));
    return trouvé == controles_.end() ? nullptr : trouvé->second;
}

namespace {

template <typename T>
void Lie(const Mirvale& fenêtre, T*& membre, const char* nom, int index = -1) {
    // qobject_cast gives null both for a missing control and for one of another class. A row with
    // the wrong genre therefore stops construction here rather than failing at first use.
    membre = qobject_cast<T*>(fenêtre.Controle(QString::fromUtf8(nom), index));
    if (!membre) throw std::logic_error(std::string("layout: no control ") + nom + " of the expected kind");
}

template <typename T, std::size_t N>
void LieTableau(const Mirvale& fenêtre, std::array<T*, N>& tableau, const char* nom, int premier, int dernier) {
    // Indices premier to dernier, inclusive, land in the same slots of the array, so dernier must
    // be below N. Slots outside the range are left as they were.
    for (int i = premier; i <= dernier; ++i) Lie(fenêtre, tableau[static_cast<std::size_t>(i)], nom, i);
}

}  // namespace

// Every control bound here must exist in the table with a matching class, or construction ends
// with std::logic_error.
void Mirvale::LieControles() {
    Lie(*this, PanelSélectionTirage, "PanelSélectionTirage");
    Lie(*this, PanelChoixTirage, "PanelChoixTirage");
    LieTableau(*this, PanelTypeTirage, "PanelTypeTirage", 1, 3);
    LieTableau(*this, ImageTypeTirage, "ImageTypeTirage", 1, 3);

    Lie(*this, PanelBarre, "PanelBarre");
    Lie(*this, SSQuit, "SSQuit");
    Lie(*this, ssabout, "ssabout");
    Lie(*this, PanelInfo, "PanelInfo");
    Lie(*this, PanelAide, "PanelAide");
    Lie(*this, PanelDate, "PanelDate");
    Lie(*this, PanelNouveauTirage, "PanelNouveauTirage");

    // The table holds only PicMain(0), so only slot 0 is bound here.
    LieTableau(*this, PicMain, "PicMain", 0, 0);
    Lie(*this, PicFond, "PicFond");
    // The table holds PicTaro(1) to (5) only; any other slots are left untouched.
    LieTableau(*this, PicTaro, "PicTaro", 1, 5);

    Lie(*this, GlobalPanelPrésent, "GlobalPanelPrésent");
    Lie(*this, PanelTitrePrésentCroix, "PanelTitrePrésentCroix");
    Lie(*this, TextePrésent, "TextePrésent");
    Lie(*this, PanelSantéPrésent, "PanelSantéPrésent");
    Lie(*this, PanelAmourPrésent, "PanelAmourPrésent");
    Lie(*this, PanelProjetsPrésent, "PanelProjetsPrésent");
    Lie(*this, PanelRPPrésent, "PanelRPPrésent");
    Lie(*this, GlobalPanelFutur, "GlobalPanelFutur");
    Lie(*this, PanelTitreFuturCroix, "PanelTitreFuturCroix");
    Lie(*this, TexteFutur, "TexteFutur");
    Lie(*this, PanelSantéFutur, "PanelSantéFutur");
    Lie(*this, PanelAmourFutur, "PanelAmourFutur");
    Lie(*this, PanelProjetsFutur, "PanelProjetsFutur");
    Lie(*this, PanelRPFutur, "PanelRPFutur");
    Lie(*this, GlobalPanelEtatPrésent, "GlobalPanelEtatPrésent");
    Lie(*this, TexteEtatPrésent, "TexteEtatPrésent");
    Lie(*this, GlobalPanelEtatFutur, "GlobalPanelEtatFutur");
    Lie(*this, TexteEtatFutur, "TexteEtatFutur");
    Lie(*this, PanelGauche, "PanelGauche");
    LieTableau(*this, PanelChiffre, "PanelChiffre", 0, 4);
    Lie(*this, PanelPhraseGlobale, "PanelPhraseGlobale");

    Lie(*this, PanelCentralMaison, "PanelCentralMaison");
    Lie(*this, ImageMaisonCourante, "ImageMaisonCourante");
    Lie(*this, PanelNomMaison, "PanelNomMaison");
    Lie(*this, PanelPhraseMaison, "PanelPhraseMaison");
    LieTableau(*this, ImageMaison, "ImageMaison", 1, 10);

    Lie(*this, PanelCentralGitan, "PanelCentralGitan");
    LieTableau(*this, PanelPériodeGitan, "PanelPériodeGitan", 1, 4);
}

void Mirvale::ConnecteEvenements() {
    // The reading's own handlers (spread buttons, new reading, cards, reveal) are connected
    // where they are written; these belong to the window as a whole.
    connect(SSQuit, &platform::SSCommand::clicked, this, [this] { SSQuit_Click(); });
    connect(ssabout, &platform::SSCommand::clicked, this, [this] { ssabout_Click(); });
    connect(PanelAide, &platform::SSCommand::clicked, this, [this] { PanelAide_Click(); });
    ConnecteRevelation();
    ConnecteTirage();
}

// Creates the card-face window on the first call and keeps it for this window's life. It is built
// without a parent, so cartesav_ alone owns it.
Cartesav& Mirvale::cartesav() {
    if (!cartesav_) cartesav_ = std::make_unique<Cartesav>();
    return *cartesav_;
}

void Mirvale::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Draws the whole surface at the origin and leaves clipping to the event's update region to
    // Qt.
    painter.drawImage(0, 0, surfacePlateau_);
}

void Mirvale::resizeEvent(QResizeEvent* event) {
    // The board grows with the window; the stars already set keep their place.
    const QSize taille = event->size().expandedTo(surfacePlateau_.size());
    // expandedTo keeps the larger of each dimension. From 993 x 643, a resize to 1280 x 720 builds
    // a 1280 x 720 board, copies the old one to its top-left and fills the rest navy. A shrink to
    // 800 x 600 yields 993 x 643, nothing changes, and the board never shrinks.
    if (taille != surfacePlateau_.size()) {
        QImage agrandie(taille, QImage::Format_RGB32);
        agrandie.fill(platform::OleColor(kFondPlateau));
        QPainter(&agrandie).drawImage(0, 0, surfacePlateau_);
        surfacePlateau_ = std::move(agrandie);
    }
    QWidget::resizeEvent(event);
}

void Mirvale::InitBD() {
    base_.InitBD();
}

// The loaders live in base_; the window only forwards, passing etat_ where the arcana texts are
// filled.
void Mirvale::InitTexteArcanes() {
    base_.InitTexteArcanes(etat_);
}

// Resolution changes and help forward to services_, and AfficheAide hands it this window.
void Mirvale::AdapteRésolution() {
    services_.AdapteRésolution();
}

void Mirvale::RestaureRésolution() {
    services_.RestaureRésolution();
}

void Mirvale::AfficheAide() {
    services_.AfficheAide(*this);
}
