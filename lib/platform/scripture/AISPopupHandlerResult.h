#pragma once

#include "scripture/library/ALSReference.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ALSAnnotation;

// What a tapped page address asks the screen to do: a kind text the screens
// branch on, the popup page to show (or the text the kind carries), and,
// depending on the kind, a reference, a layout mode or an annotation. Only
// the constructors set the fields; the others stay empty.
class AISPopupHandlerResult {
public:
    AISPopupHandlerResult() = default;
    AISPopupHandlerResult(std::string html, std::string kind)
        : mHtml(std::move(html)), mAnnotationType(std::move(kind)) {}
    AISPopupHandlerResult(ALSReference reference, std::string kind)
        : mAnnotationType(std::move(kind)), mScriptureReference(std::move(reference)) {}
    AISPopupHandlerResult(std::string html, std::string kind, std::shared_ptr<ALSAnnotation> annotation)
        : mHtml(std::move(html)), mAnnotationType(std::move(kind)), mAnnotation(std::move(annotation)) {}
    AISPopupHandlerResult(std::string html, ALSReference reference, std::string kind)
        : mHtml(std::move(html)), mAnnotationType(std::move(kind)), mScriptureReference(std::move(reference)) {}
    AISPopupHandlerResult(std::optional<ALSLayoutMode> layoutMode, std::optional<ALSReference> reference,
                          std::string kind)
        : mAnnotationType(std::move(kind)), mScriptureReference(std::move(reference)), mLayoutMode(layoutMode) {}

    const std::string& getHtml() const { return mHtml; }
    // The kind text; "" for an address of no known kind.
    const std::string& getAnnotationType() const { return mAnnotationType; }
    const std::optional<ALSReference>& getReference() const { return mScriptureReference; }
    std::optional<ALSLayoutMode> getLayoutMode() const { return mLayoutMode; }
    bool hasLayoutMode() const { return mLayoutMode.has_value(); }
    // Shared with the page's links, so it stays valid after the chapter drops it.
    const std::shared_ptr<ALSAnnotation>& getAnnotation() const { return mAnnotation; }

private:
    std::string mHtml;
    std::string mAnnotationType;
    std::optional<ALSReference> mScriptureReference;
    std::optional<ALSLayoutMode> mLayoutMode;
    std::shared_ptr<ALSAnnotation> mAnnotation;
};
