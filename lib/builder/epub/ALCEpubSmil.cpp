/*
 * Builds a media overlay from a chapter's timings and renders it as SMIL lines. fromTimings adds
 * one clip per timing through addItem, the caller may still change the result, and
 * getSmilFileLines renders what is held when it is called. Names are kept as given and escaped
 * only on output.
 */
#include "builder/epub/ALCEpubSmil.h"

#include "common/writer/ALCXmlWriter.h"
#include "scripture/audio/ALSTimings.h"

ALCEpubSmilItem& ALCEpubSmil::addItem(std::string_view textSource, std::string_view audioSource, int32_t clipBegin,
                                      int32_t clipEnd) {
    // The reference points into the vector, so it holds only until another item is added.
    ALCEpubSmilItem& item = mSmilItems.emplace_back();
    item.setTextSource(textSource);
    item.setAudioSource(audioSource);
    item.setClipBegin(clipBegin);
    item.setClipEnd(clipEnd);
    return item;
}

ALCEpubSmil ALCEpubSmil::fromTimings(std::string_view pageFilename, std::string_view audioFilename,
                                     const ALSTimings& timings) {
    ALCEpubSmil smil;
    smil.setTextFilename(pageFilename);
    for (const ALSTiming& timing : timings) {
        // For page "c1.xhtml", a timing labelled "2a" from 1500 to 4000 gets the text source
        // "c1.xhtml#2a" and is rendered with clipBegin "1.5" and clipEnd "4".
        smil.addItem(std::string(pageFilename) + "#" + timing.getLabel(), audioFilename, timing.getStart(),
                     timing.getEnd());
    }
    return smil;
}

std::vector<std::string> ALCEpubSmil::getSmilFileLines() const {
    const auto escape = [](std::string_view text) { return ALCXmlWriter::encodeAttributeForXml(text); };
    std::vector<std::string> lines;
    lines.emplace_back(R"(<smil xmlns="http://www.w3.org/ns/SMIL" xmlns:epub="http://www.idpf.org/2007/ops" )"
                       R"(version="3.0">)");
    lines.emplace_back(" <body>");
    lines.push_back("  <seq epub:textref=\"" + escape(mTextFilename) + "\" epub:type=\"bodymatter chapter\">");
    // Clips in a seq play one after another, so the items' order is the reading order; nothing
    // sorts them here.
    for (const ALCEpubSmilItem& item : mSmilItems) {
        lines.push_back("    <par><text src=\"" + escape(item.getTextSource()) + "\"/><audio clipBegin=\"" +
                        formatAsSeconds(item.getClipBegin()) + "\" clipEnd=\"" + formatAsSeconds(item.getClipEnd()) +
                        "\" src=\"" + escape(item.getAudioSource()) + "\"/></par>");
    }
    lines.emplace_back("  </seq>");
    lines.emplace_back(" </body>");
    lines.emplace_back("</smil>");
    return lines;
}

std::string ALCEpubSmil::formatAsSeconds(int32_t milliseconds) {
    return ALSTimings::formatAsSeconds(milliseconds);
}
