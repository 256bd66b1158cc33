// Every text of the main window in French and in English, word for word; a language the
// program has no texts in sets none; the 28-day advice box.
#include "FenetreFixture.h"

namespace {

// One expected text: quoi names the control or variable in failure messages, lit reads the live
// value, and francais and anglais are what it must equal under Langue 1 and Langue 2.
struct CasTexte {
    const char* quoi;
    // lit receives both the window and the program state because some texts live as std::string
    // fields of EtatProgramme and others as captions or tooltips on the window's controls.
    std::function<QString(Mirvale&, const EtatProgramme&)> lit;
    QString francais;
    QString anglais;
};

// Turns a std::string from the state into a QString so that it compares directly with the QString
// expectations.
QString S(const std::string& texte) {
    return QString::fromStdString(texte);
}

// Builds a fresh table on each call: the fixed texts first, then one entry per index of each
// indexed control, appended in the loops below.
std::vector<CasTexte> TousLesTextes() {
    std::vector<CasTexte> cas = {
        {"TexteTirage4Cartes", [](Mirvale&, const EtatProgramme& e) { return S(e.TexteTirage4Cartes); },
         "Tirez 4 cartes...", "Draw 4 cards..."},
        {"TexteTirage10Cartes", [](Mirvale&, const EtatProgramme& e) { return S(e.TexteTirage10Cartes); },
         "Tirez 10 cartes...", "Draw 10 cards..."},
        {"PanelChoixTirage", [](Mirvale& f, const EtatProgramme&) { return f.PanelChoixTirage->caption(); },
         "Sélectionnez un des 3 tirages divinatoires...", "Choose one of these 3 tarot readings..."},
        {"PanelTitrePrésentCroix", [](Mirvale& f, const EtatProgramme&) { return f.PanelTitrePrésentCroix->caption(); },
         "VOTRE PRESENT", "PRESENT"},
        {"PanelTitreFuturCroix", [](Mirvale& f, const EtatProgramme&) { return f.PanelTitreFuturCroix->caption(); },
         "VOTRE FUTUR", "FUTURE"},
        {"TexteChoixMaison", [](Mirvale&, const EtatProgramme& e) { return S(e.TexteChoixMaison); },
         "Sélectionnez la maison de votre choix parmi les 10 cartes...", "Choose one card among the 10 houses..."},
        {"TexteChoixGitan", [](Mirvale&, const EtatProgramme& e) { return S(e.TexteChoixGitan); },
         "Cliquez sur la carte de votre choix", "Choose one card of the bohemian draw"},
        {"TexteAvertissement", [](Mirvale&, const EtatProgramme& e) { return S(e.TexteAvertissement); },
         "Attention, il est recommandé de ne tirer les tarots qu'une seule fois par période de 28 jours et par "
         "personne !",
         "Warning, we recommend you to only have one tarot reading by 28-days period !"},
    };
    // Control indices start at 1 while the array starts at 0, so slot k expects périodes[k - 1];
    // for example, k = 2 reads PanelPériodeGitan[2] and expects "D'ici 3 mois" or "In 3 months".
    const std::array<std::pair<const char*, const char*>, 4> périodes{{{"D'ici 1 mois", "In 1 month"},
                                                                        {"D'ici 3 mois", "In 3 months"},
                                                                        {"Dans 6 mois", "In 6 months..."},
                                                                        {"Dans 1 an...", "In 1 year..."}}};
    // k is captured by value, so each lambda keeps its own index after the loop ends; a capture by
    // reference would leave every lambda with a dangling k.
    for (std::size_t k = 1; k <= 4; ++k)
        cas.push_back({"PanelPériodeGitan", [k](Mirvale& f, const EtatProgramme&) { return f.PanelPériodeGitan[k]->caption(); },
                       périodes[k - 1].first, périodes[k - 1].second});
    const std::array<std::pair<const char*, const char*>, 3> tirages{{{"TIRAGE EN CROIX", "DRAW IN A CROSS"},
                                                                       {"TIRAGE EN 10 MAISONS", "DRAW OF THE 10 HOUSES"},
                                                                       {"TIRAGE DES GITANS", "BOHEMIAN DRAW"}}};
    // Spread buttons 1 to 3 show the cross, the ten houses and the bohemian draw, in that order.
    for (std::size_t n = 1; n <= 3; ++n)
        cas.push_back({"PanelTypeTirage", [n](Mirvale& f, const EtatProgramme&) { return f.PanelTypeTirage[n]->caption(); },
                       tirages[n - 1].first, tirages[n - 1].second});
    const std::array<std::pair<const char*, const char*>, 10> maisons{{
        {"Maison 1 <--> Santé", "House 1 <--> Health"},
        {"Maison 2 <--> Amis", "House 2 <--> Friends"},
        {"Maison 3 <--> Parents", "House 3 <--> Relatives"},
        {"Maison 4 <--> Finances", "House 4 <--> Finance"},
        {"Maison 5 <--> Spiritualité", "House 5 <--> Spirituality"},
        {"Maison 6 <--> Acquisitions", "House 6 <--> Acquisitions"},
        {"Maison 7 <--> Rencontres", "House 7 <--> Encounters"},
        {"Maison 8 <--> Inconscient", "House 8 <--> Unconscious"},
        {"Maison 9 <--> Caractère", "House 9 <--> Personality"},
        {"Maison 10 <--> Amour", "House 10 <--> Love"},
    }};
    // House names are read from the state, not from a control, so they are checked even where no
    // control shows them.
    for (std::size_t k = 1; k <= 10; ++k)
        cas.push_back({"NomMaison", [k](Mirvale&, const EtatProgramme& e) { return S(e.NomMaison[k]); },
                       maisons[k - 1].first, maisons[k - 1].second});
    // A tooltip case: the control is looked up by name through Controle; index is -1 for the
    // single controls and 5 for the one PicTaro slot that carries a tip.
    struct Bulle {
        const char* controle;
        int index;
        const char* francais;
        const char* anglais;
    };
    const Bulle bulles[] = {
        {"PanelAide", -1, "Aide", "Help"},
        {"ssabout", -1, "Apropos du logiciel MIROVALINE", "About MIROVALINE"},
        {"SSQuit", -1, "Quitter MIROVALINE", "Quit MIROVALINE"},
        {"PanelAmourFutur", -1, "Amour", "Love"},
        {"PanelSantéFutur", -1, "Santé", "Health"},
        {"PanelProjetsFutur", -1, "Projets", "Projects"},
        {"PanelRPFutur", -1, "RelationsPersonnelles", "Relationships"},
        {"PanelAmourPrésent", -1, "Amour", "Love"},
        {"PanelSantéPrésent", -1, "Santé", "Health"},
        {"PanelProjetsPrésent", -1, "Projets", "Projects"},
        {"PanelRPPrésent", -1, "RelationsPersonnelles", "Relationships"},
        {"PicTaro", 5, "Psyché globale", "Global Psyche"},
    };
    // b is copied into the lambda; its strings are literals, so the pointers stay valid for the
    // whole run.
    for (const Bulle& b : bulles)
        cas.push_back({b.controle,
                       [b](Mirvale& f, const EtatProgramme&) { return f.Controle(QString::fromUtf8(b.controle), b.index)->toolTip(); },
                       b.francais, b.anglais});
    return cas;
}

// For each language, the state is reset and the window is loaded again, so that every text comes
// from this Langue rather than from the previous pass.
TEST_F(FenetreTest, EveryTextInFrenchAndInEnglish) {
    for (const std::int16_t langue : {1, 2}) {
        etat_ = EtatProgramme();
        etat_.Langue = langue;
        // The version number is part of the expected title below.
        etat_.VersionLogiciel = "1.0";
        fenetre_.reset();
        Mirvale& f = FenetreChargee();
        for (const CasTexte& c : TousLesTextes())
            EXPECT_EQ(c.lit(f, etat_), langue == 1 ? c.francais : c.anglais) << c.quoi << ", language " << langue;
        // The title is composed while the window loads, from the version number and the language.
        EXPECT_EQ(etat_.TitreApplication,
                  langue == 1 ? "Mirovaline 1.0 pour Windows 95" : "Mirovaline 1.0 for Windows 95");
    }
}

// Only PicTaro[5] gets a tooltip; slots 1 to 4 and the three spread pictures must stay without
// one.
TEST_F(FenetreTest, NoTipOnTheOtherCrossSlotsOrOnTheSpreadPictures) {
    Mirvale& f = FenetreChargee();
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_TRUE(f.PicTaro[i]->toolTip().isEmpty()) << i;
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(f.ImageTypeTirage[i]->toolTip().isEmpty()) << i;
}

// Langue 0 and 3 fall outside the two known languages; the window must set none of its texts but
// must still fill the arcanum phrases.
TEST_F(FenetreTest, AnotherLanguageSetsNoTextButStillLoadsTheArcana) {
    for (const std::int16_t langue : {0, 3}) {
        etat_ = EtatProgramme();
        etat_.Langue = langue;
        etat_.VersionLogiciel = "1.0";
        // The title is set beforehand so that the test can show the load leaves it untouched.
        etat_.TitreApplication = "as it was";
        fenetre_.reset();
        Mirvale& f = FenetreChargee();
        const std::vector<CasTexte> cas = TousLesTextes();
        // The design captions stay; every variable and tooltip stays empty.
        const std::map<std::string, QString> légendesDeConception = {
            {"PanelChoixTirage", "Sélectionnez un des 3 tirages divinatoires"},
            {"PanelTitrePrésentCroix", "VOTRE PRESENT"},
            {"PanelTitreFuturCroix", "VOTRE FUTUR"},
        };
        for (const CasTexte& c : cas) {
            QString attendu;
            // The expected value is empty unless the control keeps a caption from its design; the
            // design caption of PanelChoixTirage lacks the "..." of the French text.
            if (const auto l = légendesDeConception.find(c.quoi); l != légendesDeConception.end()) attendu = l->second;
            // The design captions of the spread buttons are the French texts themselves.
            if (std::string(c.quoi) == "PanelTypeTirage") attendu = c.francais;  // the design captions
            EXPECT_EQ(c.lit(f, etat_), attendu) << c.quoi << ", language " << langue;
        }
        EXPECT_EQ(etat_.TitreApplication, "as it was");
        // The phrases come from the fixture's arcana data, which loads whatever the language is.
        EXPECT_EQ(etat_.PhraseArcane[1], "arcanum 1");
        EXPECT_EQ(etat_.PhraseArcane[22], "arcanum 22");
    }
}

// etat_ is not reset here, only Langue changes; the dialog script is replaced so that the box of
// each pass is the only recorded call.
TEST_F(FenetreTest, AdviceBoxShowsTheAdviceWithTheTitle) {
    for (const std::int16_t langue : {1, 2}) {
        etat_.Langue = langue;
        dialogs_ = platform::ScriptedDialogs();
        fenetre_.reset();
        Mirvale& f = FenetreChargee();
        f.AvertissementNbTirages();
        ASSERT_EQ(dialogs_.calls().size(), 1u);
        EXPECT_EQ(dialogs_.calls()[0].kind, platform::ScriptedDialogs::Kind::Notice);
        // Title and text are read back from the state after the load, so the box must use exactly
        // what the load wrote.
        EXPECT_EQ(dialogs_.calls()[0].title, QString::fromStdString(etat_.TitreApplication));
        EXPECT_EQ(dialogs_.calls()[0].text, QString::fromStdString(etat_.TexteAvertissement));
        EXPECT_TRUE(dialogs_.calls()[0].text.startsWith(langue == 1 ? "Attention" : "Warning"));
    }
}

}  // namespace
