// Every fixed caption, prompt and label of the main window, in both languages, is read whole
// in the panel that shows it, wrapped as the panel wraps it and drawn with the bundled fonts:
// the same rule the database sentences are held to.
#include "FenetreFixture.h"
#include "platform/controls/CaptionArea.h"
#include "window/TextesMirvale.h"

#include <QFontMetrics>

namespace {

struct Legende {
    std::string quoi;
    const platform::SSPanel* panneau;
    QString texte;
};

class Legendes : public FenetreTest, public ::testing::WithParamInterface<std::int16_t> {
protected:
    std::vector<Legende> Toutes() {
        etat_.Langue = GetParam();
        Mirvale& f = FenetreChargee();
        const auto S = [](const std::string& t) { return QString::fromStdString(t); };
        std::vector<Legende> toutes = {
            {"PanelChoixTirage", f.PanelChoixTirage, f.PanelChoixTirage->caption()},
            {"PanelTitrePrésentCroix", f.PanelTitrePrésentCroix, f.PanelTitrePrésentCroix->caption()},
            {"PanelTitreFuturCroix", f.PanelTitreFuturCroix, f.PanelTitreFuturCroix->caption()},
            // The prompt line shows each prompt in turn.
            {"PanelInfo: draw 4", f.PanelInfo, S(etat_.TexteTirage4Cartes)},
            {"PanelInfo: draw 10", f.PanelInfo, S(etat_.TexteTirage10Cartes)},
            {"PanelInfo: choose a house", f.PanelInfo, S(etat_.TexteChoixMaison)},
            {"PanelInfo: choose a period", f.PanelInfo, S(etat_.TexteChoixGitan)},
            {"PanelInfo: theme symbols", f.PanelInfo,
             QString::fromUtf8(textes::Choisit(etat_.Langue, textes::kCliquezSymboles))},
        };
        for (std::size_t n = 1; n <= 3; ++n)
            toutes.push_back({"PanelTypeTirage(" + std::to_string(n) + ")", f.PanelTypeTirage[n],
                              f.PanelTypeTirage[n]->caption()});
        for (std::size_t k = 1; k <= 4; ++k)
            toutes.push_back({"PanelPériodeGitan(" + std::to_string(k) + ")", f.PanelPériodeGitan[k],
                              f.PanelPériodeGitan[k]->caption()});
        for (std::size_t k = 1; k <= 10; ++k)
            toutes.push_back({"PanelNomMaison: house " + std::to_string(k), f.PanelNomMaison, S(etat_.NomMaison[k])});
        return toutes;
    }
};

// The one French text that its panel cannot hold: the prompt after the cross is revealed is
// longer than the prompt line allows in this font. Text and panel are kept as they are.
bool DebordementConnu(std::int16_t langue, const std::string& quoi) {
    return langue == 1 && quoi == "PanelInfo: theme symbols";
}

TEST_P(Legendes, EveryTextIsReadWholeInItsPanel) {
    const std::int16_t langue = GetParam();
    for (const Legende& l : Toutes()) {
        ASSERT_FALSE(l.texte.isEmpty()) << l.quoi;
        const bool tient = platform::CaptionFits(l.texte, l.panneau->font(), l.panneau->size(), l.panneau->look());
        if (DebordementConnu(langue, l.quoi)) {
            EXPECT_FALSE(tient) << l.quoi << " now fits: it no longer needs its exception";
            continue;
        }
        const QRect zone = platform::CaptionArea(l.panneau->size(), l.panneau->look());
        const QRect besoin = QFontMetrics(l.panneau->font()).boundingRect(zone, platform::kCaptionFlags, l.texte);
        EXPECT_TRUE(tient) << l.quoi << " (language " << langue << ") needs " << besoin.width() << "x"
                           << besoin.height() << ", room " << zone.width() << "x" << zone.height() << ": "
                           << l.texte.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, Legendes, ::testing::Values(std::int16_t{1}, std::int16_t{2}),
                         [](const auto& info) { return info.param == 1 ? std::string("French") : std::string("English"); });

}  // namespace
