// One row of the layout table made into a widget.
#include <QPixmap>

#include "platform/controls/Image.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSPanel.h"
#include "platform/fonts/BundledFonts.h"
#include "window/DispositionMirvale.h"

namespace disposition {

namespace {

// A picture of the program's artwork; a null picture where the resource is missing, which
// every control shows as an empty picture.
QPixmap Image(const char* ressource) {
    return ressource ? QPixmap(QString::fromUtf8(ressource)) : QPixmap();
}

// Every kind that takes a font gets the face, size, bold and underline of the row's Police through
// platform::LayoutFont.
QFont Police(const Ligne& ligne) {
    return platform::LayoutFont(QString::fromUtf8(ligne.police.face), ligne.police.points, ligne.police.gras,
                                ligne.police.souligne);
}

// This is the only builder that applies the look and the caption. Every Panneau3D row in the table
// sets both fond and texte, since both are applied here.
QWidget* Panneau3D(const Ligne& ligne, QWidget* parent) {
    auto* panneau = new platform::SSPanel(parent);
    panneau->setBackColor(platform::OleColor(ligne.fond));
    panneau->setForeColor(platform::OleColor(ligne.texte));
    panneau->setFont(Police(ligne));
    panneau->setLook(ligne.aspect);
    panneau->setCaption(QString::fromUtf8(ligne.legende));
    return panneau;
}

// Buttons take only text colour, font, bevel width and picture; a row's fond, look and caption are
// not read here.
QWidget* Bouton3D(const Ligne& ligne, QWidget* parent) {
    auto* bouton = new platform::SSCommand(parent);
    bouton->setForeColor(platform::OleColor(ligne.texte));
    bouton->setFont(Police(ligne));
    bouton->setBevelWidth(ligne.largeurBiseau);
    bouton->setPicture(Image(ligne.image));
    return bouton;
}

// Picture boxes take only background and picture; font, text colour and caption are not applied.
QWidget* BoiteImage(const Ligne& ligne, QWidget* parent) {
    auto* boite = new platform::PictureBox(parent);
    boite->setBackColor(platform::OleColor(ligne.fond));
    boite->setPicture(Image(ligne.image));
    return boite;
}

// Plain images read no colour or font, only the picture and its Stretch, BorderStyle and flat
// flags.
QWidget* ImageSeule(const Ligne& ligne, QWidget* parent) {
    auto* image = new platform::Image(parent);
    image->setPicture(Image(ligne.image));
    image->setStretch(ligne.etire);
    image->setBorderStyle(ligne.cadre);
    image->setFlat(ligne.plat);
    return image;
}

}  // namespace

// Dispatches on genre first, so the picture is already set when the shared steps run. The size
// step below depends on this, because an image without a size reads it from its picture.
QWidget* FabriqueControle(const Ligne& ligne, QWidget* parent) {
    QWidget* controle = nullptr;
    switch (ligne.genre) {
        case Genre::Panneau3D: controle = Panneau3D(ligne, parent); break;
        case Genre::Bouton3D: controle = Bouton3D(ligne, parent); break;
        case Genre::BoiteImage: controle = BoiteImage(ligne, parent); break;
        case Genre::Image: controle = ImageSeule(ligne, parent); break;
    }
    controle->setObjectName(Cle(QString::fromUtf8(ligne.nom), ligne.index));
    QSize taille(ligne.width, ligne.height);
    if (taille.isEmpty()) {
        // An image with no size of its own takes the size of its picture.
        const auto* image = qobject_cast<platform::Image*>(controle);
        // Any other kind, or an image whose picture is null, gets 0 x 0 and takes no room.
        taille = image && !image->picture().isNull() ? image->picture().size() : QSize(0, 0);
    }
    controle->setGeometry(ligne.left, ligne.top, taille.width(), taille.height());
    if (ligne.pointeur10) controle->setCursor(Qt::UpArrowCursor);
    // The cast assumes a Panneau3D row; the only docked row, PanelBarre, is one.
    if (ligne.dockeEnBas) static_cast<platform::SSPanel*>(controle)->setAlignBottom(true);
    controle->setVisible(ligne.visible);
    return controle;
}

}  // namespace disposition
