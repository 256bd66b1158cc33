#include "PairCodes.h"

namespace bdvel {

std::string ElementCode(Element e) {
    switch (e) {
        case Element::Fire: return "F";
        case Element::Water: return "W";
        case Element::Air: return "A";
        case Element::Earth: return "E";
    }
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

namespace {

// Fire and Air feed each other, as do Water and Earth.
bool Active(Element e) { return e == Element::Fire || e == Element::Air; }

}  // namespace

Accord AccordOf(Element a, Element b) {
    if (a == b || Active(a) == Active(b)) return Accord::Harmonious;
    const bool fireWater = (a == Element::Fire && b == Element::Water) || (a == Element::Water && b == Element::Fire);
    const bool airEarth = (a == Element::Air && b == Element::Earth) || (a == Element::Earth && b == Element::Air);
    return fireWater || airEarth ? Accord::Tense : Accord::Neutral;
}

std::array<ThemeCodes, 4> CodesOfPair(Element leading, Element influence) {
    const std::string valeur = AccordCode(AccordOf(leading, influence));
    const std::string own = ElementCode(leading);
    const std::string met = ElementCode(influence);
    return {ThemeCodes{own, valeur}, ThemeCodes{met, valeur}, ThemeCodes{own, valeur}, ThemeCodes{met, valeur}};
}

}  // namespace bdvel
