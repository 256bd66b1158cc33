#pragma once
// The rule that gives each ordered pair of arcana its Element and Valeur codes, one couple
// of codes per theme. data/README.md tells the same rule in words.
//
// Each arcanum belongs to one element and has, in each theme, a nature: favourable, neutral
// or demanding (the Sun is favourable everywhere, the Tower demanding everywhere, the Hermit
// demanding in love and relations only...). Health and projects are what the leading card a
// brings, so they take a's element; love and personal relations are what comes to meet the
// person, so they take the element of the influence b.
//
// The Valeur code of a theme weighs the two natures first and the elements second: each
// favourable card counts +2 and each demanding card -2; the old elemental dignities add +1
// (one element, Fire with Air, Water with Earth), nothing (Fire with Earth, Water with Air)
// or -1 (the contraries Fire with Water, Air with Earth). A total of 2 or more is harmonious,
// -2 or less tense, anything between neutral. So two favourable cards are never tense and
// two demanding ones never harmonious, whatever their elements, and the elements decide
// only between cards of opposite or neutral natures.

#include <array>
#include <optional>
#include <string>

namespace bdvel {

enum class Element { Fire, Water, Air, Earth };
enum class Accord { Harmonious, Neutral, Tense };
enum class Nature { Favourable, Neutral, Demanding };

inline constexpr std::array<Element, 4> kElements = {Element::Fire, Element::Water, Element::Air, Element::Earth};
inline constexpr std::array<Accord, 3> kAccords = {Accord::Harmonious, Accord::Neutral, Accord::Tense};
inline constexpr std::array<Nature, 3> kNatures = {Nature::Favourable, Nature::Neutral, Nature::Demanding};

// Theme codes in the order of the pair record's fields: health, love, projects, relations.
inline constexpr std::array<char, 4> kThemes = {'S', 'A', 'E', 'R'};

std::string ElementCode(Element e);  // "F", "W", "A", "E"
std::string AccordCode(Accord v);    // "H", "N", "T"
std::string NatureCode(Nature n);    // "+", "0", "-"
std::optional<Element> ElementFromCode(const std::string& code);
std::optional<Accord> AccordFromCode(const std::string& code);
std::optional<Nature> NatureFromCode(const std::string& code);

// What an arcanum brings to the codes: its element and its nature in each theme, in the
// order of kThemes.
struct CardTraits {
    Element element = Element::Fire;
    std::array<Nature, 4> natures{Nature::Neutral, Nature::Neutral, Nature::Neutral, Nature::Neutral};
};

// How two elements agree, after the old elemental dignities.
Accord AccordOf(Element a, Element b);

// The tone of one theme for two cards of these natures and elements.
Accord ValeurOf(Nature leading, Nature influence, Element a, Element b);

struct ThemeCodes {
    std::string element;
    std::string valeur;
};

// The codes of the pair (a, b) for the four themes, in the order of kThemes.
std::array<ThemeCodes, 4> CodesOfPair(const CardTraits& leading, const CardTraits& influence);

}  // namespace bdvel
