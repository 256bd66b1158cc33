// The end of a cross reading: the cards moving apart tick by tick, the last tick's synthesis
// card, result frames, number column and prompt, the synthesis sentence shown by the timer
// or by the synthesis card and hidden by its own click, and the eight theme icons.
// The cross is laid out here as the board reset and the picking leave it, and the ticks are
// called directly: nothing waits for a timer.
#include <QMetaObject>

#include "FenetreFixture.h"
#include "window/Cartesav.h"

namespace {

// Each test starts from a loaded window with the cross laid out and the reveal timer running, as a
// draw leaves it.
class RevelationTest : public FenetreTest {
protected:
    // Arcana of the cross: slots 1 to 4, then the synthesis card (22, the Fool).
    static constexpr std::array<std::int16_t, 6> kCroix{0, 7, 13, 2, 19, 22};
    // This is the prompt left before the reveal, so a test can see whether the last tick replaces
    // it.
    static constexpr const char* kInvitePiocher = "Draw 4 cards...";

    void SetUp() override {
        FenetreChargee();
        PoseCroix();
    }

    // The cross as the reset lays it and the four picks turn it up, the reveal timer on.
    void PoseCroix() {
        // Slot 5 sits at the centre, 355, 180. Slots 1 and 3 are 100 pixels left and right of it,
        // and slots 2 and 4 are 120 pixels above and below it.
        Mirvale& f = Fenetre();
        const std::array<QPoint, 6> coins{QPoint(), QPoint(255, 180), QPoint(355, 60), QPoint(455, 180),
                                          QPoint(355, 300), QPoint(355, 180)};
        for (std::size_t k = 1; k <= 5; ++k) {
            f.PicTaro[k]->Move(coins[k].x(), coins[k].y());
            // The synthesis slot stays hidden; only the four outer cards are turned up.
            f.PicTaro[k]->setVisible(k != 5);
            // Each outer slot shows the bank's face for its arcanum: for example, slot 1 shows
            // arcanum 7 and slot 2 shows arcanum 13.
            if (k != 5) f.PicTaro[k]->setPicture(f.cartesav().PicTaro[static_cast<std::size_t>(kCroix[k])]->picture());
        }
        // The eight theme sentences are all different, so each click can be traced to the sentence
        // it shows.
        etat_.TirageCroix = kCroix;
        etat_.PhraseSantéPrésent = "health now";
        etat_.PhraseAmourPrésent = "love now";
        etat_.PhraseProjetsPrésent = "projects now";
        etat_.PhraseRPPrésent = "relations now";
        etat_.PhraseSantéFutur = "health later";
        etat_.PhraseAmourFutur = "love later";
        etat_.PhraseProjetsFutur = "projects later";
        etat_.PhraseRPFutur = "relations later";
        // The tick counter goes back to 0, so a test that lays the cross again can run a full
        // 100-tick reveal.
        etat_.CompteurDéplacement = 0;
        etat_.TirageEnCours = true;
        f.PanelPhraseGlobale->setCaption("the synthesis");
        f.PanelInfo->setCaption(kInvitePiocher);
        // The timer is started only so that tests can see the last tick stop it; no test waits for
        // it to fire.
        f.TimerDéplaceCarte->start();
    }

    void Révèle() {
        // One hundred ticks take the reveal from its start to its end.
        for (int tick = 1; tick <= 100; ++tick) Fenetre().TimerDéplaceCarte_Timer();
    }

    std::array<platform::Image*, 4> IcônesPrésent() {
        Mirvale& f = Fenetre();
        return {f.PanelSantéPrésent, f.PanelAmourPrésent, f.PanelProjetsPrésent, f.PanelRPPrésent};
    }
    std::array<platform::Image*, 4> IcônesFutur() {
        Mirvale& f = Fenetre();
        return {f.PanelSantéFutur, f.PanelAmourFutur, f.PanelProjetsFutur, f.PanelRPFutur};
    }
    // Border styles are read in theme order: health, love, projects, relations.
    static std::array<int, 4> Cadres(const std::array<platform::Image*, 4>& icônes) {
        return {icônes[0]->borderStyle(), icônes[1]->borderStyle(), icônes[2]->borderStyle(),
                icônes[3]->borderStyle()};
    }
};

TEST_F(RevelationTest, LastTickLeavesTheOpenedCrossAndItsFramesInPlace) {
    // Traced from the start: slot 1 moves 100 ticks left, from 255 to 155. Slot 2 moves 50 ticks
    // up and left to 305, 10, then 50 ticks left to 255, 10. Slot 3 moves right to 555. Slot 4
    // moves 50 ticks down and right to 405, 350, then 50 ticks right to 455, 350. Slot 5 does not
    // move.
    Révèle();
    Mirvale& f = Fenetre();
    struct Cas {
        const char* nom;
        QWidget* controle;
        QPoint position;
    };
    const Cas cas[] = {
        {"slot 1", f.PicTaro[1], {155, 180}},
        {"slot 2", f.PicTaro[2], {255, 10}},
        {"slot 3", f.PicTaro[3], {555, 180}},
        {"slot 4", f.PicTaro[4], {455, 350}},
        {"slot 5", f.PicTaro[5], {355, 180}},
        {"PanelPhraseGlobale", f.PanelPhraseGlobale, {83, 227}},
        {"GlobalPanelPrésent", f.GlobalPanelPrésent, {359, 12}},
        {"GlobalPanelEtatPrésent", f.GlobalPanelEtatPrésent, {8, 12}},
        {"GlobalPanelFutur", f.GlobalPanelFutur, {10, 374}},
        {"GlobalPanelEtatFutur", f.GlobalPanelEtatFutur, {559, 374}},
        // Its Top works out at 184.5: the half pixel is dropped.
        {"PanelGauche", f.PanelGauche, {748, 184}},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.controle->pos(), c.position) << c.nom;
    // Moving must not resize any slot.
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(f.PicTaro[k]->size(), QSize(94, 184)) << "slot " << k;
}

// Every tick is checked alone, by comparing each slot's position before and after the handler
// runs, and the counter must equal the tick number.
TEST_F(RevelationTest, CardsTwoAndFourMoveDiagonallyForFiftyTicksThenSideways) {
    Mirvale& f = Fenetre();
    for (int tick = 1; tick <= 100; ++tick) {
        std::array<QPoint, 6> avant;
        for (std::size_t k = 1; k <= 5; ++k) avant[k] = f.PicTaro[k]->pos();
        // During ticks 1 to 50, cards 2 and 4 move diagonally; during ticks 51 to 100 they move
        // straight sideways. Cards 1 and 3 move one pixel sideways on every tick.
        const bool diagonal = tick <= 50;
        f.TimerDéplaceCarte_Timer();
        EXPECT_EQ(etat_.CompteurDéplacement, tick);
        EXPECT_EQ(f.PicTaro[1]->pos() - avant[1], QPoint(-1, 0)) << "tick " << tick;
        EXPECT_EQ(f.PicTaro[2]->pos() - avant[2], QPoint(-1, diagonal ? -1 : 0)) << "tick " << tick;
        EXPECT_EQ(f.PicTaro[3]->pos() - avant[3], QPoint(1, 0)) << "tick " << tick;
        EXPECT_EQ(f.PicTaro[4]->pos() - avant[4], QPoint(1, diagonal ? 1 : 0)) << "tick " << tick;
        EXPECT_EQ(f.PicTaro[5]->pos(), avant[5]) << "tick " << tick;
        // The state after the last tick is checked by the other tests.
        if (tick < 100) {
            // Nothing of the result comes up before the last tick, and the reading goes on.
            ASSERT_TRUE(f.TimerDéplaceCarte->isActive()) << "tick " << tick;
            ASSERT_TRUE(f.PicTaro[5]->isHidden()) << "tick " << tick;
            ASSERT_TRUE(f.GlobalPanelPrésent->isHidden()) << "tick " << tick;
            ASSERT_TRUE(f.PanelGauche->isHidden()) << "tick " << tick;
            ASSERT_TRUE(etat_.TirageEnCours) << "tick " << tick;
            ASSERT_EQ(f.PanelInfo->caption(), kInvitePiocher) << "tick " << tick;
        }
    }
}

// Starts from the laid cross with every theme icon framed, runs the full reveal, then checks
// timers, reading state, synthesis card, frames and sentence panels.
TEST_F(RevelationTest, LastTickTurnsUpTheSynthesisCardAndEndsTheReading) {
    Mirvale& f = Fenetre();
    // Frames left on by an earlier reading are cleared.
    for (platform::Image* icône : IcônesPrésent()) icône->setBorderStyle(1);
    for (platform::Image* icône : IcônesFutur()) icône->setBorderStyle(1);

    Révèle();

    EXPECT_EQ(etat_.CompteurDéplacement, 100);
    // The reveal timer stops after tick 100, and the 20000 ms synthesis timer starts.
    EXPECT_FALSE(f.TimerDéplaceCarte->isActive()) << "no 101st tick";
    EXPECT_TRUE(f.TimerAfficheGlobal->isActive());
    EXPECT_EQ(f.TimerAfficheGlobal->interval(), 20000);
    EXPECT_FALSE(etat_.TirageEnCours);

    EXPECT_FALSE(f.PicTaro[5]->isHidden());
    EXPECT_EQ(f.PicTaro[5]->cursor().shape(), Qt::UpArrowCursor);
    // The synthesis card shows the bank's face for arcanum 22, the fifth entry of the cross.
    EXPECT_EQ(f.PicTaro[5]->picture().toImage(), f.cartesav().PicTaro[22]->picture().toImage());

    EXPECT_TRUE(f.PanelPhraseGlobale->isHidden()) << "the sentence waits for its timer or a click";
    for (QWidget* cadre : {static_cast<QWidget*>(f.GlobalPanelPrésent), static_cast<QWidget*>(f.GlobalPanelEtatPrésent),
                           static_cast<QWidget*>(f.GlobalPanelFutur), static_cast<QWidget*>(f.GlobalPanelEtatFutur),
                           static_cast<QWidget*>(f.PanelGauche)})
        EXPECT_FALSE(cadre->isHidden()) << cadre->objectName().toStdString();
    EXPECT_EQ(Cadres(IcônesPrésent()), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Cadres(IcônesFutur()), (std::array<int, 4>{0, 0, 0, 0}));
    // Both sentence panels stay empty until a theme icon is clicked.
    EXPECT_TRUE(f.TextePrésent->caption().isEmpty());
    EXPECT_TRUE(f.TexteFutur->caption().isEmpty());
}

TEST_F(RevelationTest, NumberColumnShowsTheArcanaAsPlainNumbers) {
    Révèle();
    Mirvale& f = Fenetre();
    // The column lists the five arcana of the cross in slot order, written as decimals without
    // padding.
    const std::array<QString, 5> attendus{"7", "13", "2", "19", "22"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.PanelChiffre[i]->caption(), attendus[i]) << "PanelChiffre " << i;
}

TEST_F(RevelationTest, EndPromptFollowsTheLanguage) {
    struct Cas {
        std::int16_t langue;
        QString invite;
    };
    const Cas cas[] = {
        {1, "Cliquez sur les symboles de l'Amour, de la Santé, des Projets ou des Relations personnelles..."},
        {2, "Click on the symbols of Love, Health, Projects or Relationship..."},
        // A language without texts keeps the prompt line as it was.
        {0, kInvitePiocher},
    };
    // Each language runs a whole new reveal: the cross is laid again, the language is set, and the
    // 100 ticks run.
    for (const Cas& c : cas) {
        PoseCroix();
        etat_.Langue = c.langue;
        Révèle();
        // Language 0 has no prompt text, so the prompt line keeps the draw prompt, yet the reading
        // still ends.
        EXPECT_EQ(Fenetre().PanelInfo->caption(), c.invite) << "Langue " << c.langue;
        EXPECT_FALSE(etat_.TirageEnCours) << "Langue " << c.langue;
    }
}

TEST_F(RevelationTest, SynthesisSentenceComesUpByClickOrOnceByItsTimer) {
    Révèle();
    Mirvale& f = Fenetre();
    QWidget* phrase = f.PanelPhraseGlobale;

    // Clicking the synthesis card, index 5, shows the sentence without stopping the synthesis
    // timer.
    f.Pictaro_Click(5);
    EXPECT_FALSE(phrase->isHidden()) << "the synthesis card shows it at once";
    EXPECT_TRUE(f.TimerAfficheGlobal->isActive()) << "the card leaves the timer alone";

    f.PanelPhraseGlobale_Click();
    EXPECT_TRUE(phrase->isHidden());
    EXPECT_TRUE(f.TimerAfficheGlobal->isActive()) << "the sentence leaves the timer alone";

    // The pending tick shows it once more, and it is the last.
    f.TimerAfficheGlobal_Timer();
    EXPECT_FALSE(phrase->isHidden());
    // The timer's handler shows the sentence and stops its own timer, so it shows the sentence
    // only once.
    EXPECT_FALSE(f.TimerAfficheGlobal->isActive());

    f.PanelPhraseGlobale_Click();
    EXPECT_TRUE(phrase->isHidden());
    f.Pictaro_Click(5);
    EXPECT_FALSE(phrase->isHidden());
    // The sentence comes back at the same place, 83, 227.
    EXPECT_EQ(phrase->pos(), QPoint(83, 227));
}

TEST_F(RevelationTest, ClicksOnTheFourOuterCardsChangeNothing) {
    Mirvale& f = Fenetre();
    // A snapshot holds the rectangle of each of the five slots and of the sentence, or an empty
    // rectangle for any that is hidden. Showing, hiding and moving are all caught this way.
    const auto photo = [&] {
        std::vector<QRect> vue;
        for (std::size_t k = 1; k <= 5; ++k) vue.push_back(f.PicTaro[k]->isHidden() ? QRect() : f.PicTaro[k]->geometry());
        vue.push_back(f.PanelPhraseGlobale->isHidden() ? QRect() : f.PanelPhraseGlobale->geometry());
        return vue;
    };
    // During the reveal, then after it.
    for (int tick = 1; tick <= 30; ++tick) f.TimerDéplaceCarte_Timer();
    // The first pass runs at tick 30, mid-reveal, and then the remaining ticks run to 100. The
    // second pass runs after the reveal, when the while loop has nothing left to do.
    for (int passe = 0; passe < 2; ++passe) {
        const auto avant = photo();
        const bool minuterie = f.TimerAfficheGlobal->isActive();
        // Clicks on the four outer cards must change neither the layout nor whether the synthesis
        // timer runs.
        for (std::int16_t k = 1; k <= 4; ++k) f.Pictaro_Click(k);
        EXPECT_EQ(photo(), avant) << "pass " << passe;
        EXPECT_EQ(f.TimerAfficheGlobal->isActive(), minuterie) << "pass " << passe;
        while (etat_.CompteurDéplacement < 100) f.TimerDéplaceCarte_Timer();
    }
}

TEST_F(RevelationTest, ThemeIconShowsItsSentenceAndFramesItselfInItsGroupOnly) {
    using Handler = void (Mirvale::*)();
    // Each case names one icon, its click handler, its group (present or future), its place in the
    // group and the sentence it must show.
    struct Cas {
        const char* icône;
        Handler clic;
        bool présent;
        std::size_t rang;  // health, love, projects, relations
        const char* phrase;
    };
    const Cas cas[] = {
        {"PanelSantéPrésent", &Mirvale::PanelSantéPrésent_Click, true, 0, "health now"},
        {"PanelAmourPrésent", &Mirvale::PanelAmourPrésent_Click, true, 1, "love now"},
        {"PanelProjetsPrésent", &Mirvale::PanelProjetsPrésent_Click, true, 2, "projects now"},
        {"PanelRPPrésent", &Mirvale::PanelRPPrésent_Click, true, 3, "relations now"},
        {"PanelSantéFutur", &Mirvale::PanelSantéFutur_Click, false, 0, "health later"},
        {"PanelAmourFutur", &Mirvale::PanelAmourFutur_Click, false, 1, "love later"},
        {"PanelProjetsFutur", &Mirvale::PanelProjetsFutur_Click, false, 2, "projects later"},
        {"PanelRPFutur", &Mirvale::PanelRPFutur_Click, false, 3, "relations later"},
    };
    Révèle();
    Mirvale& f = Fenetre();
    for (const Cas& c : cas) {
        platform::SSPanel* texte = c.présent ? f.TextePrésent : f.TexteFutur;
        platform::SSPanel* autreTexte = c.présent ? f.TexteFutur : f.TextePrésent;
        const auto icônes = c.présent ? IcônesPrésent() : IcônesFutur();
        const auto autres = c.présent ? IcônesFutur() : IcônesPrésent();
        // The other group holds a choice of its own, which must survive.
        autreTexte->setCaption("other group's sentence");
        const std::array<int, 4> autresCadres{1, 0, 1, 0};
        for (std::size_t i = 0; i < 4; ++i) autres[i]->setBorderStyle(autresCadres[i]);
        texte->setCaption("earlier sentence");
        // All icons of the group start framed, so the click must frame its own icon and clear the
        // other three.
        for (platform::Image* icône : icônes) icône->setBorderStyle(1);

        std::array<int, 4> attendus{0, 0, 0, 0};
        attendus[c.rang] = 1;
        // Clicking twice must give the same result, so a second click keeps the frame instead of
        // removing it.
        for (int fois = 1; fois <= 2; ++fois) {
            (f.*c.clic)();
            EXPECT_EQ(texte->caption(), c.phrase) << c.icône << " click " << fois;
            EXPECT_EQ(Cadres(icônes), attendus) << c.icône << " click " << fois;
            EXPECT_EQ(autreTexte->caption(), "other group's sentence") << c.icône << " click " << fois;
            EXPECT_EQ(Cadres(autres), autresCadres) << c.icône << " click " << fois;
        }
    }
}

// The handlers are reached through the signals that the controls and timers emit, rather than by
// calling them directly.
TEST_F(RevelationTest, ControlsAndTimersReachTheirHandlers) {
    Mirvale& f = Fenetre();
    // A tick of the reveal timer moves the cards.
    ASSERT_TRUE(QMetaObject::invokeMethod(f.TimerDéplaceCarte, "timeout"));
    EXPECT_EQ(etat_.CompteurDéplacement, 1);
    EXPECT_EQ(f.PicTaro[1]->pos(), QPoint(254, 180));
    while (etat_.CompteurDéplacement < 100) f.TimerDéplaceCarte_Timer();

    emit f.PicTaro[5]->Click();
    EXPECT_FALSE(f.PanelPhraseGlobale->isHidden());
    emit f.PanelPhraseGlobale->Click();
    EXPECT_TRUE(f.PanelPhraseGlobale->isHidden());
    ASSERT_TRUE(QMetaObject::invokeMethod(f.TimerAfficheGlobal, "timeout"));
    EXPECT_FALSE(f.PanelPhraseGlobale->isHidden());
    EXPECT_FALSE(f.TimerAfficheGlobal->isActive());

    // The first four icons belong to the present group and the last four to the future group, each
    // in theme order.
    const std::array<std::pair<platform::Image*, const char*>, 8> icônes{{
        {f.PanelSantéPrésent, "health now"},
        {f.PanelAmourPrésent, "love now"},
        {f.PanelProjetsPrésent, "projects now"},
        {f.PanelRPPrésent, "relations now"},
        {f.PanelSantéFutur, "health later"},
        {f.PanelAmourFutur, "love later"},
        {f.PanelProjetsFutur, "projects later"},
        {f.PanelRPFutur, "relations later"},
    }};
    for (std::size_t i = 0; i < icônes.size(); ++i) {
        // The icons are clicked in turn. Each must show its sentence in its group's panel and be
        // framed.
        emit icônes[i].first->Click();
        EXPECT_EQ((i < 4 ? f.TextePrésent : f.TexteFutur)->caption(), icônes[i].second) << i;
        EXPECT_EQ(icônes[i].first->borderStyle(), 1) << i;
    }
}

TEST_F(RevelationTest, SynthesisArcanumOutsideTheBankLeavesTheCardPictureAlone) {
    // The draw never stores such a number; the reveal must still end cleanly.
    etat_.TirageCroix[5] = 0;
    Mirvale& f = Fenetre();
    const QImage avant = f.PicTaro[5]->picture().toImage();
    Révèle();
    EXPECT_FALSE(f.PicTaro[5]->isHidden());
    // The synthesis card still turns up but keeps the picture it had, and the number column shows
    // 0 at index 4.
    EXPECT_EQ(f.PicTaro[5]->picture().toImage(), avant);
    EXPECT_EQ(f.PanelChiffre[4]->caption(), "0");
    EXPECT_FALSE(etat_.TirageEnCours);
}

}  // namespace
