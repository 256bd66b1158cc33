#pragma once
// The rule that gives each ordered pair of arcana its Element and Valeur codes, one couple
// of codes per theme. data/README.md tells the same rule in words.
//
// Each arcanum belongs to one element. Health and projects are what the leading card a
// brings, so they take a's element; love and personal relations are what comes to meet
// the person, so they take the element of the influence b. The Valeur code says how the
// two elements agree, after the old elemental dignities: one element, or Fire with Air, or
// Water with Earth, is harmonious; Fire with Water and Air with Earth are tense; Fire with
// Earth and Water with Air are neutral.

#include <array>
#include <optional>
#include <string>

namespace bdvel {

enum class Element { Fire, Water, Air, Earth };
enum class Accord { Harmonious, Neutral, Tense };

inline constexpr std::array<Element, 4> kElements = {Element::Fire, Element::Water, Element::Air, Element::Earth};
inline constexpr std::array<Accord, 3> kAccords = {Accord::Harmonious, Accord::Neutral, Accord::Tense};

// Theme codes in the order of the pair record's fields: health, love, projects, relations.
inline constexpr std::array<char, 4> kThemes = {'S', 'A', 'E', 'R'};

std::string ElementCode(Element e);  // "F", "W", "A", "E"
std::string AccordCode(Accord v);    // "H", "N", "T"
std::optional<Element> ElementFromCode(const std::string& code);
std::optional<Accord> AccordFromCode(const std::string& code);

Accord AccordOf(Element a, Element b);

struct ThemeCodes {
    std::string element;
    std::string valeur;
};

// The codes of the pair (a, b) for the four themes, in the order of kThemes.
std::array<ThemeCodes, 4> CodesOfPair(Element leading, Element influence);

}  // namespace bdvel
