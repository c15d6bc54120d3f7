#pragma once

#include <string>
#include <string_view>

class ALCColorDefs;
class ALCStyleDeclarations;

// What the pages of the reader's own lists (annotations, history, search
// results) take from the edition's styles: only what styles text in its
// place. Nothing that could hide, move, size or add content (display,
// visibility, content, positions, sizes, margins, transforms, opacity, ...),
// no rule of a pseudo-element or of a pseudo-class (a state such as hover
// would change the text after the page has made sure it reads), and no
// "!important", so that a list page always shows what the reader's data
// holds and the program's own rules outweigh the edition's.
namespace vellumry::listpage {

// The smallest and largest text a list page shows, in CSS pixels, whatever
// the sizes of the elements around it.
inline constexpr double kSmallestTextPx = 9;
inline constexpr double kLargestTextPx = 60;

// Whether a selector of the list names a pseudo-element ("::after",
// "::first-letter", the older ":before" and the like), whose rules can add
// text or boxes of their own, or a pseudo-class (":hover", ":not(...)").
bool namesPseudoClassOrElement(std::string_view selectors);

// The declarations that only style text, each as "property: value; ", the
// theme's colours in place of colour names; every other declaration is left
// out (with a log line when it is one of these but its value is not for a
// list page), and "!important" is dropped from those that stay. Font family, weight and style, text colour and the
// colour of its ground, alignment and direction are taken as the edition gives them when the page's own checks pass
// them; a colour must be opaque; a font size must be one length or percentage, and is held between the smallest and
// largest text in pixels.
std::string textDeclarations(const ALCStyleDeclarations& declarations, const ALCColorDefs& colorDefs,
                             std::string_view colorTheme);

} // namespace vellumry::listpage
