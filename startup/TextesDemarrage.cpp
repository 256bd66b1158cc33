#include "TextesDemarrage.h"

namespace startup {

namespace {

const TextesDemarrage kFrançais = {
    "MIROVALINE pour Windows 95",
    "Démarrer !",
    {"Avertissement : ce logiciel est protégé par la loi sur le droit d'auteur et par les conventions "
     "internationales. ",
     "Toute reproduction ou diffusion non autorisée de ce logiciel, en tout ou en partie, expose son auteur "
     "à de sévères sanctions civiles et pénales, ",
     "et sera poursuivie dans toute la mesure que permet la loi."},
};

const TextesDemarrage kAnglais = {
    "MIROVALINE for Windows 95",
    "Start !",
    {"Warning: this program is protected by copyright law and international treaties. ",
     "Unauthorized reproduction or distribution of this program, or of any part of it, may result in severe "
     "civil and criminal penalties,  ",
     "and will be prosecuted to the maximum extent possible under the law."},
};

}  // namespace

const TextesDemarrage* TextesPourLangue(int langue) {
    switch (langue) {
        case 1: return &kFrançais;
        case 2: return &kAnglais;
        default: return nullptr;
    }
}

std::string Avertissement(const TextesDemarrage& textes) {
    return std::string(textes.avertissement[0]) + textes.avertissement[1] + textes.avertissement[2];
}

}  // namespace startup
