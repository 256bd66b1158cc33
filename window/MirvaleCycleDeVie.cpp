// The main window's life: the load that prepares a reading and shows the board, the quit
// with its question, the about and help buttons, and the unload that sets the display back
// and ends the program.
#include <algorithm>
#include <array>

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <stdexcept>

#include "platform/controls/WindowHints.h"
#include "platform/dialogs/Dialogs.h"
#include "window/Mirvale.h"
#include "window/TextesMirvale.h"

QString DateCourte(const QDate& date, const QLocale& locale) {
    // The bar gives the date the room of "00/00/00": day, month and year on two digits each,
    // in the order of the user's short date format, joined by its separator when that is a
    // single mark, else by "/". A month name ("17 Dec 26" in the C locale) would not fit.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    struct Champ {
        QChar lettre;
        qsizetype position;
    };
    std::array<Champ, 3> champs{Champ{u'd', format.indexOf(u'd')}, Champ{u'M', format.indexOf(u'M')},
                                Champ{u'y', format.indexOf(u'y')}};
    const bool ordreConnu = std::all_of(champs.begin(), champs.end(), [](const Champ& c) { return c.position >= 0; });
    if (ordreConnu)
        std::sort(champs.begin(), champs.end(), [](const Champ& a, const Champ& b) { return a.position < b.position; });
    else
        champs = {Champ{u'd', 0}, Champ{u'M', 1}, Champ{u'y', 2}};

    QString séparateur = QStringLiteral("/");
    if (ordreConnu) {
        qsizetype fin = champs[0].position;
        while (fin < format.size() && format[fin] == champs[0].lettre) ++fin;
        const QString entre = format.mid(fin, champs[1].position - fin).trimmed();
        if (entre.size() == 1 && !entre[0].isLetterOrNumber() && entre[0] != u'\'') séparateur = entre;
    }

    QStringList parties;
    for (const Champ& c : champs) {
        const int valeur = c.lettre == u'd' ? date.day() : c.lettre == u'M' ? date.month() : date.year() % 100;
        parties << QStringLiteral("%1").arg(valeur, 2, 10, QLatin1Char('0'));
    }
    return parties.join(séparateur);
}

void Mirvale::Form_Load() {
    NbTiragesSession = 0;
    etat_.TirageEnCours = false;
    HauteurCarte = 180;
    LargeurCarte = 90;
    EcartCarte = 10;

    // From here on the program's bare file names (the database, the help file) are found in
    // the program's folder.
    if (!QDir::setCurrent(dossierProgramme_))
        throw std::runtime_error("Mirovaline: the program's folder \"" + dossierProgramme_.toStdString() +
                                 "\" cannot be made the current folder");

    AdapteRésolution();

    PanelDate->setCaption(DateCourte(QDate::currentDate(), QLocale()));

    PanelSélectionTirage->move(90, 120);

    CreeCartesFaceCachee();

    // Ten house slots: a 60-pixel gap and a 90-pixel card; the bottom row repeats the top row
    // from right to left, so that house 6 stands under house 5 and house 10 under house 1.
    for (int i = 1; i <= 5; ++i) {
        etat_.XMaison[i] = 150 * i - 90;
        etat_.YMaison[i] = 10;
    }
    for (int i = 6; i <= 10; ++i) {
        etat_.XMaison[i] = 60 * (11 - i) + 90 * (10 - i);
        etat_.YMaison[i] = 360;
    }
    // The chosen house fills the band between the two rows.
    const int largeurMaison = 4 * 60 + 5 * 90;
    const int hauteurMaison = etat_.YMaison[8] - etat_.YMaison[3] - 180 - 60 / 2;
    PanelCentralMaison->setGeometry(60, etat_.YMaison[3] + 180 + 60 / 4, largeurMaison, hauteurMaison);

    InitBD();
    InitTexteLangue();

    AfficheFenêtre();

    // Four period slots: an 85-pixel gap before each 90-pixel card.
    for (int i = 1; i <= 4; ++i) {
        etat_.XGitan[i] = 175 * i - 90;
        etat_.YGitan[i] = 85;
    }
    PanelCentralGitan->setGeometry(85, etat_.YGitan[1] + 180 + 60 / 2, 3 * (85 + 120), 150);
}

void Mirvale::CreeCartesFaceCachee() {
    const platform::PictureBox& modèle = *PicMain[0];
    for (std::size_t i = 1; i <= 22; ++i) {
        auto* carte = new platform::PictureBox(this);
        carte->setObjectName(QStringLiteral("PicMain(%1)").arg(i));
        carte->setGeometry(modèle.geometry());
        carte->setBackColor(modèle.backColor());
        carte->setCursor(modèle.cursor());
        carte->setVisible(false);
        // A copy of the template also takes its place in the stacking.
        carte->stackUnder(PicMain[0]);
        carte->setPicture(PicFond->picture());
        PicMain[i] = carte;
        controles_[carte->objectName()] = carte;
    }
    ConnecteCartesFaceCachee();
}

void Mirvale::DetruitCartesFaceCachee() {
    for (std::size_t i = 1; i <= 22; ++i) {
        if (!PicMain[i]) continue;
        controles_.erase(PicMain[i]->objectName());
        delete PicMain[i];
        PicMain[i] = nullptr;
    }
}

void Mirvale::AfficheFenêtre() {
    // Borderless and covering the whole screen. Without a window manager a maximised window
    // keeps its own size, so the geometry is set to the screen's; it follows the screen when
    // the display switch reaches Qt only after the load.
    QScreen* écran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (écran) {
        CouvreÉcran(écran->geometry());
        connect(écran, &QScreen::geometryChanged, this, [this](const QRect& géométrie) { CouvreÉcran(géométrie); });
    }
    platform::KeepOutOfTaskbar(*this);
    show();
    // Qt shows tooltips only over the active window: the board takes the focus as it appears,
    // so the buttons' tooltips come up at once, not after a first click somewhere on it.
    raise();
    activateWindow();
}

void Mirvale::CouvreÉcran(const QRect& écran) {
    // A fixed size (the same minimum and maximum in the window manager's size hints): no window
    // manager's resize can leave the board clipped, and no gap shows beside it.
    setFixedSize(écran.size());
    move(écran.topLeft());
}

void Mirvale::closeEvent(QCloseEvent* event) {
    std::int16_t Cancel = 0;
    Form_Unload(Cancel);
    event->accept();
}

void Mirvale::Form_Unload(std::int16_t& Cancel) {
    Cancel = 0;
    if (déchargée_) return;
    déchargée_ = true;
    RestaureRésolution();
    services_.TermineProgramme();
}

void Mirvale::SSQuit_Click() {
    AppelFin();
}

void Mirvale::AppelFin() {
    const char* question = textes::Choisit(etat_.Langue, textes::kQuestionQuitter);
    if (!question) return;  // no box, and so no Yes
    if (!dialogs_.Question(QString::fromStdString(etat_.TitreApplication), QString::fromUtf8(question))) return;
    DetruitCartesFaceCachee();
    if (const char* auRevoir = textes::Choisit(etat_.Langue, textes::kAuRevoir))
        dialogs_.Notice(QString::fromStdString(etat_.TitreApplication), QString::fromUtf8(auRevoir));
    close();
}

void Mirvale::ssabout_Click() {
    const char* diffusion = textes::Choisit(etat_.Langue, textes::kDiffusion);
    if (!diffusion) return;
    const QString texte = QStringLiteral("MIROVALINE ") + QString::fromStdString(etat_.VersionLogiciel) +
                          QString::fromUtf8(textes::kCredits) + QChar(10) + QString::fromUtf8(diffusion);
    dialogs_.Notice(QString::fromStdString(etat_.TitreApplication), texte);
}

void Mirvale::PanelAide_Click() {
    AfficheAide();
}
