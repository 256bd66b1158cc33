#pragma once
// A fresh program around one main window: its state, fakes for the system services, the
// message boxes and the generator, and a temporary program folder holding a small database.
// The fakes write every call into one journal, so a test sees the order of everything.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseFixture.h"
#include "engine/EtatProgramme.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/rnd/RandomSource.h"
#include "window/Mirvale.h"
#include "window/ServicesSysteme.h"

class ServicesEnregistres : public ServicesSysteme {
public:
    explicit ServicesEnregistres(std::vector<std::string>& journal) : journal_(journal) {}
    void AdapteRésolution() override { Note("AdapteRésolution"); }
    void RestaureRésolution() override { Note("RestaureRésolution"); }
    void AfficheAide(QWidget& propriétaire) override {
        propriétairesAide.push_back(&propriétaire);
        Note("AfficheAide");
    }
    void TermineProgramme() override { Note("TermineProgramme"); }

    // The owner given to each help call.
    std::vector<QWidget*> propriétairesAide;
    // Run at each call, after it is written in the journal.
    std::function<void(const std::string&)> surAppel;

private:
    void Note(const std::string& appel) {
        journal_.push_back(appel);
        if (surAppel) surAppel(appel);
    }
    std::vector<std::string>& journal_;
};

// The window draws nothing at load or quit: any call is a fault.
class HasardInterdit : public platform::RandomSource {
public:
    double Rnd() override { throw std::logic_error("the generator was called"); }
    void Randomize() override { throw std::logic_error("the generator was reseeded"); }
};

class FenetreTest : public ::testing::Test {
protected:
    FenetreTest() : services_(journal_) {
        dossierPrecedent_ = QDir::currentPath();
        EcritBaseFixture(dossier_.path());
        etat_.Langue = 2;
        etat_.VersionLogiciel = "1.0";
        etat_.TitreApplication = "Mirovaline 1.0 for Windows 95";
        dialogs_.OnEveryBox([this](const platform::ScriptedDialogs::Call& appel) {
            journal_.push_back(appel.kind == platform::ScriptedDialogs::Kind::Question ? "Question" : "Notice");
        });
    }
    ~FenetreTest() override { QDir::setCurrent(dossierPrecedent_); }

    Mirvale& Fenetre() {
        if (!fenetre_) fenetre_ = std::make_unique<Mirvale>(etat_, services_, dialogs_, *generateur_, dossier_.path());
        return *fenetre_;
    }
    Mirvale& FenetreChargee() {
        Fenetre().Form_Load();
        return *fenetre_;
    }

    QTemporaryDir dossier_;
    QString dossierPrecedent_;
    std::vector<std::string> journal_;
    EtatProgramme etat_;
    ServicesEnregistres services_;
    platform::ScriptedDialogs dialogs_;
    HasardInterdit hasard_;
    // The window's generator; a test that draws gives it another before the window is made.
    platform::RandomSource* generateur_ = &hasard_;
    std::unique_ptr<Mirvale> fenetre_;
};
