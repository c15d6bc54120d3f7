// The built-in marker table: the standard USFM markers the reader and the
// page writers know, one row per group of markers that share a style type
// and a set of roles.
#include "scripture/parser/sfm/ALSMarkers.h"

#include <array>
#include <string_view>

namespace {

using M = ALSSfmMarkerType;
using S = ALCStyleType;

struct MarkerRow {
    std::string_view markers; // separated by single blanks
    S::Value styleType;
    vellumry::SfmMarkerTypeSet types;
};

constexpr std::array kDefaultRows = std::to_array<MarkerRow>({
    {"id", S::NONE, {M::ID}},
    {"h h1 h2 toc1 toc2 toc3", S::NONE, {M::BOOK_HEADER}},
    {"mt mt1 mt2 mt3 mt4 st", S::PARAGRAPH_STYLE, {M::MAJOR_TITLE}},
    {"mte mte1 mte2", S::PARAGRAPH_STYLE, {M::MAJOR_TITLE, M::ENDING}},
    {"ip ipi im imi ipq imq ipr iot io io1 io2 io3 iex", S::PARAGRAPH_STYLE, {M::PARAGRAPH, M::INTRODUCTION}},
    {"imt imt1 imt2 is is1 is2", S::PARAGRAPH_STYLE, {M::SECTION_HEADING, M::INTRODUCTION}},
    {"imte imte1 imte2", S::PARAGRAPH_STYLE, {M::SECTION_HEADING, M::INTRODUCTION, M::ENDING}},
    {"ili ili1 ili2 ili3", S::PARAGRAPH_STYLE, {M::LIST, M::INTRODUCTION}},
    {"iq iq1 iq2 iq3 iq4 iqc iqr", S::PARAGRAPH_STYLE, {M::POETRY, M::INTRODUCTION}},
    {"ior", S::CHARACTER_STYLE, {M::INTRODUCTION, M::REFERENCE, M::INLINE}},
    {"p m po lit pc cls pmo pm pmc pmr pr pi pi1 pi2 mi", S::PARAGRAPH_STYLE, {M::PARAGRAPH}},
    {"ms ms1 ms2", S::PARAGRAPH_STYLE, {M::SECTION_HEADING}},
    {"mr", S::PARAGRAPH_STYLE, {M::SECTION_HEADING, M::REFERENCE}},
    {"s s1 s2 s3 s4 sr", S::PARAGRAPH_STYLE, {M::SECTION_HEADING}},
    {"r", S::PARAGRAPH_STYLE, {M::SECTION_HEADING, M::REFERENCE}},
    {"rq", S::CHARACTER_STYLE, {M::INLINE, M::REFERENCE}},
    {"d sp", S::PARAGRAPH_STYLE, {M::SECTION_HEADING}},
    {"lh", S::PARAGRAPH_STYLE, {M::PARAGRAPH}},
    {"li li1 li2 li3 li4", S::PARAGRAPH_STYLE, {M::LIST}},
    {"lf", S::PARAGRAPH_STYLE, {M::PARAGRAPH}},
    {"q q1 q2 q3 q4 qc qr qa qm qm1 qm2 qd", S::PARAGRAPH_STYLE, {M::POETRY}},
    {"qac", S::CHARACTER_STYLE, {M::INLINE}},
    {"qs", S::CHARACTER_STYLE, {M::SPECIAL_TEXT, M::INLINE}},
    {"rem sts usfm ide restore periph", S::NONE, {M::COMMENT}},
    {"b", S::NONE, {M::BLANK_LINE}},
    {"ib", S::NONE, {M::BLANK_LINE, M::INTRODUCTION}},
    {"sd sd1 sd2", S::NONE, {M::BLANK_LINE}},
    {"c", S::NONE, {M::CHAPTER_NUMBER}},
    {"v", S::NONE, {M::VERSE_NUMBER}},
    {"va", S::CHARACTER_STYLE, {M::CHARACTER_STYLING, M::INLINE}},
    {"cp", S::NONE, {M::CHAPTER_CHARACTER}},
    {"f fe fr fk fq fqa fl fp fv ft fdc fm fw", S::NONE, {M::FOOTNOTE, M::INLINE}},
    {"x xo xk xq xt xta xot xnt xdc", S::NONE, {M::CROSS_REF, M::INLINE}},
    {"ef", S::NONE, {M::FOOTNOTE, M::INLINE}},
    {"ex", S::NONE, {M::CROSS_REF, M::INLINE}},
    {"w", S::NONE, {M::GLOSSARY, M::INLINE}},
    {"fig", S::NONE, {M::ILLUSTRATION, M::INLINE}},
    {"add bk dc k nd ord pn qt sig sls tl wj vp", S::CHARACTER_STYLE, {M::SPECIAL_TEXT, M::INLINE}},
    {"em bd it bdit no sc ul", S::CHARACTER_STYLE, {M::CHARACTER_STYLING, M::INLINE}},
    {"tr", S::NONE, {M::TABLE}},
    {"th1 th2 th3 th4 thr1 thr2 thr3 thr4 tc1 tc2 tc3 tc4 tcr1 tcr2 tcr3 tcr4", S::CHARACTER_STYLE,
     {M::TABLE, M::INLINE}},
    {"zhr", S::NONE, {M::HORIZONTAL_LINE}},
    {"zbr", S::NONE, {M::INLINE}},
    {"zs", S::NONE, {M::INVISIBLE}},
    {"zoli1 zoli2 zoli3 zuli1 zuli2 zuli3", S::NONE, {M::LIST_ITEM}},
    {"page img imgms imgme", S::NONE, {M::STORY}},
    {"video", S::NONE, {M::VIDEO}},
});

// Markers that real USFM files carry and whose lack loses or moves text, each
// with the role of its nearest relative in the table above. An unknown marker
// before the first chapter opens chapter 1 there, which pulls the titles and
// the introduction that follow into the chapter.
constexpr std::array kAddedRows = std::to_array<MarkerRow>({
    // Alternative-language headers, like toc1 to toc3.
    {"toca1 toca2 toca3", S::NONE, {M::BOOK_HEADER}},
    // A fourth table-of-contents header that some editions add (the World
    // English Bible's Psalms), like toc1 to toc3.
    {"ztoc4", S::NONE, {M::BOOK_HEADER}},
    // A paragraph that goes on from the previous chapter without a break;
    // without a role its verses are written outside any paragraph. Like m.
    {"nb", S::PARAGRAPH_STYLE, {M::PARAGRAPH}},
    // Deeper introduction titles, headings and outline entries: an unknown
    // marker that starts with "i" is handed to the book, which files it
    // nowhere, so their text would be lost. Like imt2, is2 and io3.
    {"imt3 imt4 is3", S::PARAGRAPH_STYLE, {M::SECTION_HEADING, M::INTRODUCTION}},
    {"io4", S::PARAGRAPH_STYLE, {M::PARAGRAPH, M::INTRODUCTION}},
    // Quoted text inside an introduction paragraph, like qt; a line that
    // starts with it goes on with the paragraph before it.
    {"iqt", S::CHARACTER_STYLE, {M::SPECIAL_TEXT, M::INLINE}},
});

// USFM 3 markers, each with the role of its nearest relative above, so that
// their text reads and shows as a reader expects and no marker shows as text.
constexpr std::array kUsfm3Rows = std::to_array<MarkerRow>({
    // Milestones carry no text: the page drops them, and a line that starts
    // with one goes on with the element before it. Like zs, but inline.
    {"qt-s qt-e qt1-s qt1-e qt2-s qt2-e qt3-s qt3-e qt4-s qt4-e qt5-s qt5-e ts ts-s ts-e zaln-s zaln-e",
     S::NONE,
     {M::INVISIBLE, M::INLINE}},
    // A page break belongs to print and the page shows nothing of it: alone
    // on its line it is passed over as a comment is, leaving the paragraph
    // before it open; inside a line its marker goes and the text stays.
    {"pb", S::NONE, {M::COMMENT, M::INLINE}},
    // A sidebar's start and end hold no text of their own; the paragraphs
    // between them are ordinary paragraphs. Like zs.
    {"esb esbe", S::NONE, {M::INVISIBLE}},
    // The category of a sidebar or note is not shown.
    {"cat", S::CHARACTER_STYLE, {M::INVISIBLE, M::INLINE}},
    // Ruby base text, links and superscript show their text. Like em.
    {"rb jmp sup", S::CHARACTER_STYLE, {M::CHARACTER_STYLING, M::INLINE}},
    // An alternate chapter number and the parts of a list item. Like va.
    {"ca litl lik liv liv1 liv2 liv3", S::CHARACTER_STYLE, {M::CHARACTER_STYLING, M::INLINE}},
    // Proper names, word-list entries and words of another language. Like pn.
    {"png addpn wg wh wa wl", S::CHARACTER_STYLE, {M::SPECIAL_TEXT, M::INLINE}},
    // A reference written in the text. Like rq.
    {"ref", S::CHARACTER_STYLE, {M::INLINE, M::REFERENCE}},
    // The published origin of a cross-reference and a study-note footnote.
    {"xop", S::NONE, {M::CROSS_REF, M::INLINE}},
    {"efm", S::NONE, {M::FOOTNOTE, M::INLINE}},
    // More paragraph, list, poetry, heading and blank-line levels.
    {"cd pi3 ph ph1 ph2 ph3", S::PARAGRAPH_STYLE, {M::PARAGRAPH}},
    {"lim lim1 lim2 lim3 lim4", S::PARAGRAPH_STYLE, {M::LIST}},
    {"qm3", S::PARAGRAPH_STYLE, {M::POETRY}},
    {"ms3", S::PARAGRAPH_STYLE, {M::SECTION_HEADING}},
    {"sd3 sd4", S::NONE, {M::BLANK_LINE}},
    // Introduction paragraphs and the end of the introduction. Like ip and ide.
    {"ipc ipm", S::PARAGRAPH_STYLE, {M::PARAGRAPH, M::INTRODUCTION}},
    {"ie", S::NONE, {M::COMMENT}},
});

void addRows(ALSMarkers& markers, const auto& rows) {
    for (const MarkerRow& row : rows) {
        std::string_view rest = row.markers;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            markers.add(rest.substr(0, blank), row.styleType, row.types);
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        }
    }
}

} // namespace

void ALSMarkers::addDefaultUsfmMarkers() {
    addRows(*this, kDefaultRows);
    addRows(*this, kAddedRows);
    addRows(*this, kUsfm3Rows);
    // USFM 3 cells of any column or span, centred or not ("th5", "tcc1",
    // "tc1-2"), read as the cells that the rows name.
    mOtherTableCells.emplace("tc", S::CHARACTER_STYLE);
    mOtherTableCells->setMarkerTypes({M::TABLE, M::INLINE});
}
