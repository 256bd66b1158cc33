// The fan and the picking: where the 22 face-down cards stand, and how picks in any order
// turn the draw up in draw order for the cross, the ten houses and the bohemian draw; then
// the reading of a laid house or period.
#include <QTest>

#include "TirageFixture.h"

namespace {

class CueilletteTest : public TirageTest {
protected:
    // A drawn reading of the given spread, as the draw leaves it, without the database.
    Mirvale& Tiré(std::int16_t type) {
        Mirvale& f = Prete();
        etat_.TirageEnCours = true;
        etat_.TirageCroix = {0, 14, 2, 21, 8, 5};
        etat_.TirageMaison = {0, 3, 19, 7, 22, 1, 11, 16, 5, 9, 13};
        etat_.TirageGitan = {0, 17, 4, 10, 6};
        for (std::size_t h = 1; h <= 10; ++h) etat_.PhraseMaison[h] = "house sentence " + std::to_string(h);
        for (std::size_t p = 1; p <= 4; ++p) etat_.PhraseGitan[p] = "period sentence " + std::to_string(p);
        etat_.MaisonsPosées = 0;
        etat_.GitansPosés = 0;
        f.TypeTirage = type;
        f.AfficheDuzo(type);
        return f;
    }
    void Clique(std::size_t carte) { QTest::mouseClick(fenetre_->PicMain[carte], Qt::LeftButton); }
};

TEST_F(CueilletteTest, FanIsAShallowArchThatStandsHigherForTheHouses) {
    struct Cas {
        std::size_t carte;
        QPoint croixEtGitans;
        QPoint maisons;
    };
    const Cas cas[] = {{1, {90, 354}, {90, 204}},
                       {11, {340, 344}, {340, 194}},
                       {12, {365, 345}, {365, 195}},
                       {22, {615, 355}, {615, 205}}};
    for (const std::int16_t type : {1, 2, 3}) {
        fenetre_.reset();
        Mirvale& f = Tiré(type);
        for (const Cas& c : cas)
            EXPECT_EQ(f.PicMain[c.carte]->pos(), type == 2 ? c.maisons : c.croixEtGitans)
                << "spread " << type << ", card " << c.carte;
        EXPECT_EQ(CartesVisibles(), 22);
    }
}

TEST_F(CueilletteTest, CrossPicksInAnyOrderTurnTheDrawUpInDrawOrder) {
    Mirvale& f = Tiré(1);
    const std::size_t ordre[] = {17, 3, 22, 9};
    for (std::size_t k = 1; k <= 3; ++k) {
        Clique(ordre[k - 1]);
        EXPECT_TRUE(f.PicMain[ordre[k - 1]]->isHidden()) << "a picked card vanishes at once";
        EXPECT_EQ(f.NbCartesChoisies, static_cast<int>(k));
        EXPECT_FALSE(f.PicTaro[k]->isHidden());
        EXPECT_EQ(Arcane(f.PicTaro[k]->picture()), etat_.TirageCroix[k]) << "slot " << k;
        EXPECT_TRUE(f.PicTaro[k + 1]->isHidden());
        EXPECT_FALSE(f.TimerDéplaceCarte->isActive());
    }
    f.PicMain_Click(3);  // a picked card, hidden: no second pick
    EXPECT_EQ(f.NbCartesChoisies, 3);

    Clique(ordre[3]);
    EXPECT_EQ(CartesVisibles(), 0);
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_FALSE(f.PicTaro[k]->isHidden()) << "slot " << k;
        EXPECT_EQ(Arcane(f.PicTaro[k]->picture()), etat_.TirageCroix[k]) << "slot " << k;
    }
    EXPECT_TRUE(f.PicTaro[5]->isHidden()) << "the synthesis card waits for the reveal";
    EXPECT_TRUE(f.TimerDéplaceCarte->isActive());
    EXPECT_TRUE(etat_.TirageEnCours);
    f.TimerDéplaceCarte->stop();

    f.PicMain_Click(1);  // a stray click after the fan is gone picks nothing
    EXPECT_EQ(f.NbCartesChoisies, 4);
    EXPECT_TRUE(f.PicTaro[5]->isHidden());
}

TEST_F(CueilletteTest, HousesAreLaidInDrawOrderWhicheverCardIsPicked) {
    Mirvale& f = Tiré(2);
    const std::size_t ordre[] = {22, 1, 15, 8, 11, 12, 2, 19, 5, 14};
    for (std::size_t n = 1; n <= 10; ++n) {
        const std::size_t carte = ordre[n - 1];
        Clique(carte);
        EXPECT_EQ(f.NbCartesChoisies, static_cast<int>(n));
        EXPECT_EQ(f.MaisonDeCarte[carte], static_cast<int>(n));
        EXPECT_EQ(f.PicMain[carte]->pos(), QPoint(etat_.XMaison[n], etat_.YMaison[n])) << "house " << n;
        EXPECT_EQ(f.PicMain[carte]->size(), QSize(94, 184));
        EXPECT_FALSE(f.PicMain[carte]->isHidden());
        EXPECT_EQ(Arcane(f.PicMain[carte]->picture()), etat_.TirageMaison[n]) << "house " << n;
        if (n < 10) {
            EXPECT_EQ(f.PanelInfo->caption(), "Draw 10 cards...");
            EXPECT_EQ(CartesVisibles(), 22);
            EXPECT_TRUE(etat_.TirageEnCours);
        }
    }
    EXPECT_EQ(etat_.MaisonsPosées, 1);
    EXPECT_FALSE(etat_.TirageEnCours);
    EXPECT_EQ(f.PanelInfo->caption(), "Choose one card among the 10 houses...");
    EXPECT_EQ(CartesVisibles(), 10);
    for (const std::size_t carte : ordre) EXPECT_FALSE(f.PicMain[carte]->isHidden()) << "card " << carte;
    EXPECT_TRUE(f.PanelCentralMaison->isHidden()) << "no house is read before a choice";
}

TEST_F(CueilletteTest, ClickOnALaidHouseBeforeTheTenthChangesNothing) {
    Mirvale& f = Tiré(2);
    Clique(6);
    Clique(13);
    const QPoint place = f.PicMain[6]->pos();
    f.PanelInfo->setCaption("unchanged");
    Clique(6);
    EXPECT_EQ(f.NbCartesChoisies, 2);
    EXPECT_EQ(f.MaisonDeCarte[6], 1);
    EXPECT_EQ(f.PicMain[6]->pos(), place);
    EXPECT_EQ(f.PanelInfo->caption(), "unchanged");
    EXPECT_TRUE(f.PanelCentralMaison->isHidden());
}

TEST_F(CueilletteTest, ReadingAHouseShowsItAndMarksItsCardAlone) {
    Mirvale& f = Tiré(2);
    for (std::size_t carte = 1; carte <= 10; ++carte) Clique(carte + 5);  // cards 6..15 are houses 1..10
    Clique(8);   // house 3
    Clique(12);  // house 7
    EXPECT_FALSE(f.PanelCentralMaison->isHidden());
    EXPECT_EQ(Maison(f.ImageMaisonCourante->picture()), 7);
    EXPECT_EQ(f.PanelPhraseMaison->caption(), "house sentence 7");
    EXPECT_EQ(f.PanelNomMaison->caption(), "House 7 <--> Encounters");
    for (std::size_t i = 1; i <= 22; ++i)
        EXPECT_EQ(f.PicMain[i]->backColor(), i == 12 ? kVertClair : kBleu) << "card " << i;
    // Reading stays open: the same house again, as often as the user likes.
    Clique(12);
    EXPECT_EQ(f.PanelPhraseMaison->caption(), "house sentence 7");
    EXPECT_EQ(f.NbCartesChoisies, 10);
}

TEST_F(CueilletteTest, BohemianCardsAreLaidWithTheirLabelOnTop) {
    Mirvale& f = Tiré(3);
    const std::size_t ordre[] = {20, 4, 13, 1};
    for (std::size_t n = 1; n <= 4; ++n) {
        const std::size_t carte = ordre[n - 1];
        Clique(carte);
        const platform::SSPanel& étiquette = *f.PanelPériodeGitan[n];
        EXPECT_EQ(f.PicMain[carte]->pos(), QPoint(etat_.XGitan[n], etat_.YGitan[n])) << "period " << n;
        EXPECT_EQ(Arcane(f.PicMain[carte]->picture()), etat_.TirageGitan[n]) << "period " << n;
        EXPECT_EQ(f.PériodeDeCarte[carte], static_cast<int>(n));
        EXPECT_FALSE(étiquette.isHidden());
        EXPECT_EQ(étiquette.x(), f.PicMain[carte]->x()) << "period " << n;
        EXPECT_EQ(étiquette.geometry().bottom() + 1, f.PicMain[carte]->y()) << "period " << n;
        if (n < 4) {
            EXPECT_TRUE(f.PanelPériodeGitan[n + 1]->isHidden());
            EXPECT_TRUE(etat_.TirageEnCours);
        }
    }
    EXPECT_EQ(f.PanelPériodeGitan[1]->y(), 55);
    EXPECT_EQ(etat_.GitansPosés, 1);
    EXPECT_FALSE(etat_.TirageEnCours);
    EXPECT_EQ(f.PanelInfo->caption(), "Choose one card of the bohemian draw");
    EXPECT_EQ(CartesVisibles(), 4);

    // Once the four lie, a click reads the period of the card.
    Clique(4);  // period 2
    EXPECT_FALSE(f.PanelCentralGitan->isHidden());
    EXPECT_EQ(f.PanelCentralGitan->caption(), "period sentence 2");
    for (std::size_t p = 1; p <= 4; ++p)
        EXPECT_EQ(f.PanelPériodeGitan[p]->backColor(), p == 2 ? kRougeClair : kBleuClair) << "label " << p;
    for (const std::size_t carte : ordre) EXPECT_EQ(f.PicMain[carte]->backColor(), kBleu);
    EXPECT_EQ(f.NbCartesChoisies, 4);
}

TEST_F(CueilletteTest, ASecondClickOnALaidBohemianCardBeforeTheFourthChangesNothing) {
    Mirvale& f = Tiré(3);
    Clique(9);
    Clique(9);
    EXPECT_EQ(f.NbCartesChoisies, 1);
    EXPECT_TRUE(f.PanelPériodeGitan[2]->isHidden());
    EXPECT_TRUE(f.PanelCentralGitan->isHidden());
}

TEST_F(CueilletteTest, ANewPickingStartsCountingAgain) {
    Mirvale& f = Tiré(2);
    Clique(3);
    Clique(4);
    f.AfficheDuzo(2);
    Clique(4);
    EXPECT_EQ(f.NbCartesChoisies, 1);
    EXPECT_EQ(f.MaisonDeCarte[4], 1);
    EXPECT_EQ(f.PicMain[4]->pos(), QPoint(etat_.XMaison[1], etat_.YMaison[1]));
    EXPECT_EQ(f.CarteChoisie[3], 0);
}

TEST_F(CueilletteTest, TheSpreadTypeSelectsTheBranchNotAFlagLeftByAnotherReading) {
    // A bohemian reading after a finished ten-houses one: the houses' flag is still 1.
    Mirvale& f = Tiré(3);
    etat_.MaisonsPosées = 1;
    Clique(2);
    EXPECT_EQ(f.PériodeDeCarte[2], 1);
    EXPECT_TRUE(f.PanelCentralMaison->isHidden());
    // No spread chosen yet: a click does nothing.
    f.TypeTirage = 0;
    Clique(5);
    EXPECT_EQ(f.NbCartesChoisies, 1);
}

// From the spread button to the last house, as a user goes.
TEST_F(CueilletteTest, WholeTenHousesReadingThroughTheControls) {
    Mirvale& f = Prete();
    QTest::mouseClick(f.PanelTypeTirage[2], Qt::LeftButton);
    for (std::size_t carte = 22; carte >= 13; --carte) Clique(carte);
    EXPECT_FALSE(etat_.TirageEnCours);
    for (std::size_t n = 1; n <= 10; ++n)
        EXPECT_EQ(Arcane(f.PicMain[23 - n]->picture()), etat_.TirageMaison[n]) << "house " << n;
    Clique(13);  // house 10
    EXPECT_EQ(f.PanelNomMaison->caption(), "House 10 <--> Love");
    EXPECT_EQ(f.PanelPhraseMaison->caption(), QString::fromStdString(etat_.PhraseMaison[10]));

    // The next reading clears the board and the mark.
    QTest::mouseClick(f.PanelNouveauTirage, Qt::LeftButton);
    EXPECT_TRUE(dialogs_.calls().empty()) << "a finished reading is left without a question";
    EXPECT_EQ(CartesVisibles(), 0);
    EXPECT_TRUE(f.PanelCentralMaison->isHidden());
    QTest::mouseClick(f.PanelTypeTirage[2], Qt::LeftButton);
    for (std::size_t i = 1; i <= 22; ++i) EXPECT_EQ(f.PicMain[i]->backColor(), kBleu);
    EXPECT_EQ(etat_.MaisonsPosées, 0);
    EXPECT_EQ(f.PicMain[13]->pos(), QPoint(390, 196));
}

}  // namespace
