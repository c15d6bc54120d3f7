#include "scripture/library/ALSElements.h"

#include <utility>

bool ALSElements::hasVerses() const {
    return mElements.findFirst([](const ALSElement& element) { return element.getMarker() == "v"; }) != nullptr;
}

void ALSElements::addToLinesAsSfm(std::vector<std::string>& lines) const {
    for (const ALSElement& element : mElements) {
        const std::string& marker = element.getMarker();
        std::string line = "\\" + marker + ' ';
        if (element.hasIndex()) {
            if ((marker == "c" || marker == "page") && !lines.empty()) {
                lines.emplace_back();
            }
            line += element.getIndex();
            line += ' ';
        } else if (marker == "s" || marker == "s1") {
            lines.emplace_back();
        }
        // The blank before the content is written even when there is none.
        line += element.getContent();
        lines.push_back(std::move(line));
    }
}

std::vector<std::string> ALSElements::getLines() const {
    std::vector<std::string> lines;
    addToLinesAsSfm(lines);
    return lines;
}
