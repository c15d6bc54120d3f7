#include "scripture/contents/ALSContentsHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <cassert>
#include <string_view>

namespace {

constexpr std::string_view kTitle = "title";
constexpr std::string_view kSubtitle = "subtitle";
constexpr std::string_view kFeature = "feature";
constexpr std::string_view kContentsItem = "contents-item";
constexpr std::string_view kImageFilename = "image-filename";
constexpr std::string_view kLink = "link";
constexpr std::string_view kLayout = "layout";
constexpr std::string_view kLayoutCollection = "layout-collection";
constexpr std::string_view kContentsScreen = "contents-screen";
constexpr std::string_view kItem = "item";

} // namespace

void ALSContentsHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name == kTitle || name == kSubtitle) {
        mCurrentLang = attributes.getValue("lang");
    } else if (name == kFeature) {
        const std::optional<std::string> featureName = attributes.getValue("name");
        const std::optional<std::string> value = attributes.getValue("value");
        if (featureName && value) {
            ALCFeatures& features =
                mCurrentScreen != nullptr ? mCurrentScreen->getFeatures() : contents().getFeatures();
            features.addOrModify(*featureName, *value);
        }
    } else if (name == kContentsItem) {
        if (const std::optional<std::string> id = attributes.getValue("id")) {
            mCurrentItem = &contents().getItems().add(*id);
        }
    } else if (name == kLink) {
        if (mCurrentItem != nullptr) {
            if (const std::optional<std::string> type = attributes.getValue("type")) {
                mCurrentItem->setLinkType(ALSLinkType::fromString(*type));
            }
            if (std::optional<std::string> target = attributes.getValue("target")) {
                mCurrentItem->setLinkTarget(std::move(target));
            }
        }
    } else if (name == kLayout) {
        if (mCurrentItem != nullptr) {
            const std::optional<std::string> modeText = attributes.getValue("mode");
            if (const std::optional<ALSLayoutMode> mode = ALSLayoutMode::fromString(modeText.value_or(""))) {
                mCurrentItem->setTargetLayout(ALSLayoutConfig(*mode));
            }
        }
    } else if (name == kLayoutCollection) {
        startLayoutCollection(attributes);
    } else if (name == kContentsScreen) {
        if (const std::optional<std::string> id = attributes.getValue("id")) {
            mCurrentScreen = &contents().getScreens().add(*id);
        }
    } else if (name == kItem) {
        addScreenItem(attributes);
    }
}

void ALSContentsHandler::onEndElement(const std::string& name, const std::string& text) {
    if (name == kTitle) {
        ALCTranslations& title = mCurrentItem != nullptr     ? mCurrentItem->getTitle()
                                 : mCurrentScreen != nullptr ? mCurrentScreen->getTitle()
                                                             : contents().getTitle();
        title.add(mCurrentLang.value_or(""), text);
    } else if (name == kSubtitle) {
        if (mCurrentItem != nullptr) {
            mCurrentItem->getSubtitle().add(mCurrentLang.value_or(""), text);
        }
    } else if (name == kImageFilename) {
        if (mCurrentItem != nullptr) {
            mCurrentItem->setImageFilename(text);
        }
    } else if (name == kContentsItem) {
        mCurrentItem = nullptr;
    } else if (name == kContentsScreen) {
        mCurrentScreen = nullptr;
    }
}

void ALSContentsHandler::startDocument() {
    if (mContents == nullptr) {
        fail("No contents menu to read into");
    }
}

ALSContents& ALSContentsHandler::contents() const {
    assert(mContents != nullptr);
    return *mContents;
}

void ALSContentsHandler::startLayoutCollection(const vellumry::XmlAttributes& attributes) {
    if (mCurrentItem == nullptr) {
        return;
    }
    const std::optional<std::string> id = attributes.getValue("id");
    if (ALCStringUtils::isBlank(id)) {
        return;
    }
    ALSLayoutConfig* layout = mCurrentItem->getTargetLayout();
    if (layout == nullptr) {
        // A pane with no layout to go in is a broken file: stop here, as the
        // reader does for any other fault.
        fail(getPositionedMessage("Layout collection outside a layout of a known mode"));
        return;
    }
    layout->getItems().add(*id);
}

void ALSContentsHandler::addScreenItem(const vellumry::XmlAttributes& attributes) {
    if (mCurrentScreen == nullptr) {
        return;
    }
    const std::optional<std::string> id = attributes.getValue("id");
    if (!id) {
        return;
    }
    // A tile listed twice on one screen stands there once: adding it again
    // would give the shared tile a new id that other screens know nothing of.
    if (ALSContentsItem* item = contents().getItemFromId(*id)) {
        mCurrentScreen->addItemIfNotAlready(*item);
    }
}
