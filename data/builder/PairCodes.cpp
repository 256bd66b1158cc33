/*
 * Turns elements, accords and natures into one-letter codes and back, and derives the Element and
 * Valeur codes of an ordered pair of arcana. Each FromCode function searches its k* array through
 * the matching forward function, so both directions share one table of letters. CodesOfPair works
 * theme by theme: it picks one card's element and asks ValeurOf for the tone. ValeurOf adds the
 * weights of the two natures to that of AccordOf's element agreement.
 */
#include "PairCodes.h"

namespace bdvel {

std::string ElementCode(Element e) {
    switch (e) {
        case Element::Fire: return "F";
        case Element::Water: return "W";
        case Element::Air: return "A";
        case Element::Earth: return "E";
    }
    // A value outside the enumerators gives "?", which no FromCode function accepts.
    return "?";
}

std::string AccordCode(Accord v) {
    switch (v) {
        case Accord::Harmonious: return "H";
        case Accord::Neutral: return "N";
        case Accord::Tense: return "T";
    }
    return "?";
}

std::string NatureCode(Nature n) {
    switch (n) {
        case Nature::Favourable: return "+";
        case Nature::Neutral: return "0";
        case Nature::Demanding: return "-";
    }
    return "?";
}

// Any string other than the four exact letters, including an empty or lowercase one, gives
// nullopt.
std::optional<Element> ElementFromCode(const std::string& code) {
    for (Element e : kElements)
        if (ElementCode(e) == code) return e;
    return std::nullopt;
}

std::optional<Accord> AccordFromCode(const std::string& code) {
    for (Accord v : kAccords)
        if (AccordCode(v) == code) return v;
    return std::nullopt;
}

std::optional<Nature> NatureFromCode(const std::string& code) {
    for (Nature n : kNatures)
        if (NatureCode(n) == code) return n;
    return std::nullopt;
}

namespace {

// Natures weigh twice as much as element agreement, whose weight runs from -1 to 1, so the
// elements only tip a total that the natures leave undecided.
int Weight(Nature n) { return n == Nature::Favourable ? 2 : n == Nature::Demanding ? -2 : 0; }

int Weight(Accord v) { return v == Accord::Harmonious ? 1 : v == Accord::Tense ? -1 : 0; }

// Fire and Air feed each other, as do Water and Earth.
bool Active(Element e) { return e == Element::Fire || e == Element::Air; }

}  // namespace

Accord AccordOf(Element a, Element b) {
    // Two Active elements or two passive ones agree: Fire with Air, Water with Earth, or an
    // element with itself.
    if (a == b || Active(a) == Active(b)) return Accord::Harmonious;
    const bool fireWater = (a == Element::Fire && b == Element::Water) || (a == Element::Water && b == Element::Fire);
    const bool airEarth = (a == Element::Air && b == Element::Earth) || (a == Element::Earth && b == Element::Air);
    // The remaining cross pairs are symmetric: Fire–Water and Air–Earth give Tense, while
    // Fire–Earth and Water–Air give Neutral.
    return fireWater || airEarth ? Accord::Tense : Accord::Neutral;
}

Accord ValeurOf(Nature leading, Nature influence, Element a, Element b) {
    // The total runs from -5 to 5. Favourable with Neutral under Fire and Water gives 2 + 0 - 1 =
    // 1, which is Neutral; two Favourable cards under the same elements give 2 + 2 - 1 = 3, which
    // is Harmonious.
    const int total = Weight(leading) + Weight(influence) + Weight(AccordOf(a, b));
    if (total >= 2) return Accord::Harmonious;
    if (total <= -2) return Accord::Tense;
    return Accord::Neutral;
}

std::array<ThemeCodes, 4> CodesOfPair(const CardTraits& leading, const CardTraits& influence) {
    std::array<ThemeCodes, 4> codes;
    for (std::size_t t = 0; t < kThemes.size(); ++t) {
        // Health and projects: what the person brings; love and relations: what meets them.
        const bool own = kThemes[t] == 'S' || kThemes[t] == 'E';
        // S and E take the leading card's element, A and R the influence's; the Valeur uses both
        // elements either way.
        codes[t].element = ElementCode(own ? leading.element : influence.element);
        codes[t].valeur = AccordCode(
            ValeurOf(leading.natures[t], influence.natures[t], leading.element, influence.element));
    }
    return codes;
}

}  // namespace bdvel
