// The course of a reading: the spread buttons with the advice from the second reading on,
// the board reset and its star field, the new-reading picture with its question, the press
// looks, and the window's own side of the three draws.
#include <QTest>

#include "TirageFixture.h"

namespace {

// Counts pure white pixels; the board holds none before the first spread, so after a reset the
// count is the number of distinct stars.
int PointsBlancs(const QImage& surface) {
    int blancs = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) blancs += surface.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    return blancs;
}

// A star field of n points in the script: the count, then X and Y of each point.
void ScripteEtoiles(platform::ScriptedRandomSource& script, int n, const std::vector<std::pair<double, double>>& points) {
    // The first value sets the count: r = (n − 30 + 0.5) / 470 puts r × 470 halfway inside n − 30.
    // For example, n = 137 gives 107.5 / 470, so counts 30 to 499 can be scripted.
    script.Add((n - 30 + 0.5) / 470);
    for (int i = 0; i < n; ++i) {
        // Points are reused in turn when fewer than n are given, so a single point yields n stars
        // on one pixel.
        const auto& [x, y] = points[static_cast<std::size_t>(i) % points.size()];
        script.Add(x);
        script.Add(y);
    }
}

TEST_F(TirageTest, FirstSpreadClickShowsNoAdviceAndEveryLaterOneDoes) {
    Mirvale& f = Prete();
    bool chooserVuPendantLAvis = false;
    // The hook records whether the spread chooser is still visible at the moment any box opens.
    dialogs_.OnEveryBox([&](const platform::ScriptedDialogs::Call&) { chooserVuPendantLAvis = !f.PanelSélectionTirage->isHidden(); });

    // The first spread of the session shows no advice box, and the spread's type is stored.
    QTest::mouseClick(f.PanelTypeTirage[2], Qt::LeftButton);
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_EQ(f.NbTiragesSession, 1);
    EXPECT_EQ(f.TypeTirage, 2);
    EXPECT_TRUE(f.PanelSélectionTirage->isHidden());
    EXPECT_TRUE(etat_.TirageEnCours);

    // Given up, then the next spread.
    dialogs_.Script({true});
    // The scripted true answers Yes to the give-up question, which brings the chooser back.
    QTest::mouseClick(f.PanelNouveauTirage, Qt::LeftButton);
    ASSERT_FALSE(f.PanelSélectionTirage->isHidden());
    QTest::mouseClick(f.PanelTypeTirage[3], Qt::LeftButton);

    // Two calls are expected: the give-up question, then the 28-day advice shown before the second
    // spread.
    ASSERT_EQ(dialogs_.calls().size(), 2u);
    // The fixture's language gives the English title and text.
    const platform::ScriptedDialogs::Call avis{platform::ScriptedDialogs::Kind::Notice, "Mirovaline 1.0 for Windows 95",
                                               "Warning, we recommend you to only have one tarot reading by 28-days period !"};
    EXPECT_EQ(dialogs_.calls()[1], avis);
    EXPECT_TRUE(chooserVuPendantLAvis) << "the advice comes while the chooser is still shown";
    EXPECT_EQ(f.NbTiragesSession, 2);
    EXPECT_EQ(f.TypeTirage, 3);
}

TEST_F(TirageTest, SpreadTypeOutsideTheThreeDrawsNothingButMarksTheReading) {
    Mirvale& f = Prete();
    // The script is empty, so any draw for type 4 would find no value; the test shows none is
    // attempted.
    Script();  // empty: any draw would fail
    std::int16_t type = 4;
    f.AppelNouveau(type);
    EXPECT_TRUE(etat_.TirageEnCours);
    EXPECT_EQ(CartesVisibles(), 0);
}

TEST_F(TirageTest, BoardResetClearsTheBoardAndLaysTheCrossOut) {
    Mirvale& f = Prete();
    // A board in the middle of a reveal, with everything on it.
    for (std::size_t k = 1; k <= 5; ++k) {
        // The slots are moved away first, so the reset must put each one back in its cross place.
        f.PicTaro[k]->move(10 * static_cast<int>(k), 7);
        f.PicTaro[k]->show();
    }
    for (std::size_t i = 1; i <= 22; ++i) {
        // Each card gets a face picture, so the check at 264 can show that the reset puts the back
        // picture on all 22.
        f.PicMain[i]->setPicture(f.cartesav().PicTaro[i]->picture());
        f.PicMain[i]->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.GlobalPanelPrésent, f.GlobalPanelEtatPrésent, f.GlobalPanelFutur,
                                                     f.GlobalPanelEtatFutur, f.PanelPhraseGlobale, f.PanelGauche,
                                                     f.PanelCentralMaison, f.PanelCentralGitan})
        w->show();
    for (std::size_t p = 1; p <= 4; ++p) f.PanelPériodeGitan[p]->show();
    f.TextePrésent->setCaption("present text");
    f.TexteFutur->setCaption("future text");
    f.PanelInfo->setCaption("last prompt");
    f.TimerDéplaceCarte->start();
    f.TimerAfficheGlobal->start();
    etat_.CompteurDéplacement = 57;
    etat_.TirageEnCours = true;
    f.TypeTirage = 3;
    f.PanelSélectionTirage->hide();

    platform::ScriptedRandomSource& script = Script();
    // The reset draws a new star field; 30 stars on one point use up the script exactly.
    ScripteEtoiles(script, 30, {{0.25, 0.5}});
    f.AppelGlobalNouveau();

    EXPECT_EQ(script.RandomizeCalls(), 1);
    EXPECT_EQ(script.Remaining(), 0u);
    // The cross places: slots 1 and 3 lie 100 left and right of the centre slot 5 at (355, 180),
    // and slots 2 and 4 lie 120 above and below it.
    const std::pair<int, QPoint> emplacements[] = {
        {1, {255, 180}}, {2, {355, 60}}, {3, {455, 180}}, {4, {355, 300}}, {5, {355, 180}}};
    for (const auto& [k, place] : emplacements) {
        EXPECT_EQ(f.PicTaro[static_cast<std::size_t>(k)]->pos(), place) << "slot " << k;
        EXPECT_TRUE(f.PicTaro[static_cast<std::size_t>(k)]->isHidden()) << "slot " << k;
    }
    EXPECT_EQ(etat_.CompteurDéplacement, 0);
    EXPECT_FALSE(f.TimerDéplaceCarte->isActive());
    EXPECT_FALSE(f.TimerAfficheGlobal->isActive());
    EXPECT_EQ(CartesVisibles(), 0);
    for (std::size_t i = 1; i <= 22; ++i)
        EXPECT_EQ(f.PicMain[i]->picture().cacheKey(), f.PicFond->picture().cacheKey()) << "card " << i;
    for (QWidget* w : std::initializer_list<QWidget*>{f.GlobalPanelPrésent, f.GlobalPanelEtatPrésent, f.GlobalPanelFutur,
                                                     f.GlobalPanelEtatFutur, f.PanelPhraseGlobale, f.PanelGauche,
                                                     f.PanelCentralMaison, f.PanelCentralGitan})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (std::size_t p = 1; p <= 4; ++p) EXPECT_TRUE(f.PanelPériodeGitan[p]->isHidden());
    EXPECT_EQ(f.TextePrésent->caption(), "");
    EXPECT_EQ(f.TexteFutur->caption(), "");
    // What the reset leaves alone.
    EXPECT_TRUE(f.PanelSélectionTirage->isHidden());
    EXPECT_EQ(f.PanelInfo->caption(), "last prompt");
    EXPECT_TRUE(etat_.TirageEnCours);
    EXPECT_EQ(f.TypeTirage, 3);
}

TEST_F(TirageTest, StarFieldHasThirtyToFourHundredNinetyNinePointsAndReplacesTheLastOne) {
    Mirvale& f = Prete();
    // The pixel counts below depend on an 800 × 600 board.
    ASSERT_EQ(f.size(), QSize(800, 600));
    EXPECT_EQ(PointsBlancs(f.SurfacePlateau()), 0) << "no star before the first spread";
    for (const int n : {30, 499, 137}) {
        // Distinct points on the diagonal, so that every one shows.
        std::vector<std::pair<double, double>> points;
        // Point i maps to pixel (i, i), which is distinct for every i up to 499 and lies within
        // 600 lines.
        for (int i = 0; i < n; ++i) points.emplace_back(i / 800.0, i / 600.0);
        ScripteEtoiles(Script(), n, points);
        f.AppelGlobalNouveau();
        // The count equals n on every pass, not the running total, so each reset erases the
        // earlier field.
        EXPECT_EQ(PointsBlancs(f.SurfacePlateau()), n);
        EXPECT_EQ(script_->Remaining(), 0u);
    }
}

// Worked halves: 399.5 and 300.5 round to 400 and 300, 398.5 and 299.5 round to 398 and 300, and
// 0.9995 gives 799.6 and 599.7, which round to 800 and 600, one past the last column and row.
TEST_F(TirageTest, StarsRoundHalvesToEvenAndMayFallOneLineOutside) {
    Mirvale& f = Prete();
    ASSERT_EQ(f.size(), QSize(800, 600));
    // r x 800 and r x 600 land exactly on halves here.
    ScripteEtoiles(Script(), 30,
                   {{799.0 / 1600, 601.0 / 1200}, {797.0 / 1600, 599.0 / 1200}, {0.9995, 0.9995}, {0.0, 0.0}});
    f.AppelGlobalNouveau();
    const QImage& surface = f.SurfacePlateau();
    const QRgb blanc = qRgb(255, 255, 255);
    EXPECT_EQ(surface.pixel(400, 300), blanc);  // 399.5 and 300.5
    EXPECT_EQ(surface.pixel(398, 300), blanc);  // 398.5 and 299.5
    EXPECT_EQ(surface.pixel(800, 600), blanc);  // X = W and Y = H: just off the window
    EXPECT_EQ(surface.pixel(0, 0), blanc);
    // The 30 stars cycle over four points, so exactly four pixels turn white.
    EXPECT_EQ(PointsBlancs(surface), 4);
}

// While the chooser is visible, the button neither asks nor resets, even with a reading marked in
// progress.
TEST_F(TirageTest, NewReadingButtonDoesNothingWhileTheChooserIsShown) {
    Mirvale& f = Prete();
    Script();  // a reset would draw
    etat_.TirageEnCours = true;
    f.PanelNouveauTirage_Click();
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_EQ(script_->RandomizeCalls(), 0);
    EXPECT_FALSE(f.PanelSélectionTirage->isHidden());
}

TEST_F(TirageTest, NewReadingButtonAsksOnlyWhileAReadingIsInProgress) {
    struct Cas {
        const char* nom;
        bool enCours;
        bool réponse;
        bool finiPendantLaQuestion;  // the reveal ends the reading while the box is open
        bool question;
        bool remiseAZéro;
    };
    // "ended while asked, No" resets despite the No, because the reading is checked again after
    // the box closes.
    const Cas cas[] = {
        {"in progress, Yes", true, true, false, true, true},
        {"in progress, No", true, false, false, true, false},
        {"ended while asked, No", true, false, true, true, true},
        {"over", false, false, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre_.reset();
        commutable_.source = &graine_;
        Mirvale& f = Prete();
        QTest::mouseClick(f.PanelTypeTirage[2], Qt::LeftButton);
        // One card is picked, so NbCartesChoisies starts at 1 in every case.
        f.PicMain_Click(5);
        f.PanelInfo->setCaption("a prompt");
        etat_.TirageEnCours = c.enCours;
        dialogs_ = platform::ScriptedDialogs();
        if (c.question) dialogs_.Script({c.réponse});
        if (c.finiPendantLaQuestion) dialogs_.OnEveryBox([&](const auto&) { etat_.TirageEnCours = false; });
        platform::ScriptedRandomSource& script = Script();
        // Only a reset draws a star field, so the script gets one only where a reset is expected.
        if (c.remiseAZéro) ScripteEtoiles(script, 30, {{0.5, 0.5}});

        QTest::mouseClick(f.PanelNouveauTirage, Qt::LeftButton);

        if (c.question) {
            ASSERT_EQ(dialogs_.calls().size(), 1u);
            EXPECT_EQ(dialogs_.calls()[0].kind, platform::ScriptedDialogs::Kind::Question);
            EXPECT_EQ(dialogs_.calls()[0].title, "Mirovaline 1.0 for Windows 95");
            EXPECT_EQ(dialogs_.calls()[0].text, "Do you really want to give up the current reading ?");
        } else {
            EXPECT_TRUE(dialogs_.calls().empty());
        }
        EXPECT_EQ(script.RandomizeCalls(), c.remiseAZéro ? 1 : 0);
        EXPECT_EQ(f.PanelSélectionTirage->isHidden(), !c.remiseAZéro);
        // After No, the 22 cards of the reading stay on the board.
        EXPECT_EQ(CartesVisibles(), c.remiseAZéro ? 0 : 22) << "the reading goes on after No";
        EXPECT_EQ(etat_.TirageEnCours, !c.remiseAZéro);
        // Neither the prompt nor the count of picked cards is touched, even by the reset.
        EXPECT_EQ(f.PanelInfo->caption(), "a prompt");
        EXPECT_EQ(f.NbCartesChoisies, 1);
    }
}

TEST_F(TirageTest, GiveUpQuestionInFrench) {
    etat_.Langue = 1;
    Mirvale& f = Prete();
    QTest::mouseClick(f.PanelTypeTirage[1], Qt::LeftButton);
    dialogs_.Script({false});
    f.PanelNouveauTirage_Click();
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, "Etes-vous sûr de vouloir abandonner le tirage en cours ?");
}

TEST_F(TirageTest, ButtonsLookPressedOnlyWhileHeld) {
    Mirvale& f = Prete();
    for (std::size_t index = 1; index <= 3; ++index) {
        platform::SSPanel& bouton = *f.PanelTypeTirage[index];
        for (const Qt::MouseButton souris : {Qt::LeftButton, Qt::RightButton}) {
            // The Shift modifier and the right button are included: each press makes the button
            // look pressed.
            QTest::mousePress(&bouton, souris, Qt::ShiftModifier);
            EXPECT_EQ(bouton.look().outer, platform::Bevel::Inset) << index;
            // Releasing far outside the button still brings back the raised look.
            QTest::mouseRelease(&bouton, souris, Qt::ShiftModifier, QPoint(500, 500));
            EXPECT_EQ(bouton.look().outer, platform::Bevel::Raised) << index;
        }
    }
    QTest::mousePress(f.PanelNouveauTirage, Qt::RightButton);
    // The new-reading button shows its pressed state through borderStyle instead of a bevel.
    EXPECT_EQ(f.PanelNouveauTirage->borderStyle(), 1);
    QTest::mouseRelease(f.PanelNouveauTirage, Qt::RightButton);
    EXPECT_EQ(f.PanelNouveauTirage->borderStyle(), 0);
}

// The window's side of each draw: the colours it resets, the captions it writes and the
// picking it opens with the spread's type.
TEST_F(TirageTest, EachDrawColoursItsCardsAndOpensThePickingOfItsType) {
    struct Cas {
        std::int16_t type;
        const char* invite;
        // The top of card 1 is 354 for the four-card draws and 204 for the ten-card draw.
        int topCarte1;
    };
    for (const Cas& c : {Cas{1, "Draw 4 cards...", 354}, Cas{2, "Draw 10 cards...", 204}, Cas{3, "Draw 4 cards...", 354}}) {
        SCOPED_TRACE(c.type);
        fenetre_.reset();
        Mirvale& f = Prete();
        // Marks an earlier reading could have left.
        f.PicMain[7]->setBackColor(kVertClair);
        f.PanelPériodeGitan[2]->setBackColor(kRougeClair);
        f.CarteChoisie[4] = 1;
        f.NbCartesChoisies = 3;
        f.TypeTirage = c.type;
        std::int16_t type = c.type;
        f.AppelNouveau(type);

        EXPECT_EQ(f.PanelInfo->caption(), c.invite);
        EXPECT_EQ(f.PicMain[1]->pos(), QPoint(90, c.topCarte1));
        EXPECT_EQ(CartesVisibles(), 22);
        EXPECT_EQ(f.NbCartesChoisies, 0);
        EXPECT_EQ(f.CarteChoisie[4], 0);
        for (std::size_t i = 1; i <= 22; ++i) EXPECT_EQ(f.PicMain[i]->backColor(), kBleu) << "card " << i;
        // Only the bohemian draw resets the period panels to light blue; the other draws leave the
        // red.
        EXPECT_EQ(f.PanelPériodeGitan[2]->backColor(), c.type == 3 ? kBleuClair : kRougeClair);
    }
}

TEST_F(TirageTest, CrossDrawWritesItsThreeHiddenCaptions) {
    Mirvale& f = Prete();
    platform::ScriptedRandomSource& script = Script();
    // Four arcana are scripted out of 22, then two values out of 5 for each of the four slots.
    script.AddWholes({7, 12, 3, 9}, 22);
    for (std::size_t slot = 1; slot <= 4; ++slot) script.AddWholes({1, 2}, 5);
    f.TypeTirage = 1;
    f.AppelTirageEnCroix();
    EXPECT_EQ(script.Remaining(), 0u);
    // 7 + 12 + 3 + 9 = 31 reduces to 3 + 1 = 4, none of the cards.
    EXPECT_EQ(f.PanelPhraseGlobale->caption(), "arcanum " + QString::number(etat_.TirageCroix[5]));
    EXPECT_EQ(etat_.TirageCroix[5], 4);
    // The present caption pairs cards 1 and 2, and the future caption pairs cards 3 and 4.
    EXPECT_EQ(f.TexteEtatPrésent->caption(), "pair 7-12 present");
    EXPECT_EQ(f.TexteEtatFutur->caption(), "pair 3-9 future");
    EXPECT_TRUE(f.PanelPhraseGlobale->isHidden());
    EXPECT_TRUE(f.GlobalPanelEtatPrésent->isHidden());
    EXPECT_TRUE(f.GlobalPanelEtatFutur->isHidden());
    EXPECT_EQ(CartesVisibles(), 22);
}

// One click runs the reset and then the draw, and both take values from the one script: stars
// first, then arcana, then hidden partners.
TEST_F(TirageTest, ASpreadClickResetsTheBoardThenDrawsFromTheSameGenerator) {
    Mirvale& f = Prete();
    platform::ScriptedRandomSource& script = Script();
    ScripteEtoiles(script, 30, {{0.1, 0.1}});
    script.AddWholes({5, 6, 7, 9}, 22);  // bohemian arcana
    script.AddWholes({1, 1, 1, 1}, 22);  // hidden partners
    QTest::mouseClick(f.PanelTypeTirage[3], Qt::LeftButton);
    EXPECT_EQ(script.RandomizeCalls(), 1);
    EXPECT_EQ(script.Remaining(), 0u);
    // Index 0 is unused; the four arcana fill slots 1 to 4 in draw order.
    EXPECT_EQ((std::array<std::int16_t, 5>{0, 5, 6, 7, 9}), etat_.TirageGitan);
    // The first bohemian arcanum is paired with the first hidden partner.
    EXPECT_EQ(etat_.PhraseGitan[1], "pair 5-1 future");
    // The 30 stars share one point, so a single white pixel shows.
    EXPECT_EQ(PointsBlancs(f.SurfacePlateau()), 1);
    EXPECT_EQ(f.PanelInfo->caption(), "Draw 4 cards...");
}

}  // namespace
