#include "app/model/ScriptureServices.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::model {

ALSConfig& ScriptureServices::config() { return library().getConfig(); }

bool ScriptureServices::hasFeature(std::string_view name) { return config().hasFeature(name); }

std::string ScriptureServices::featureValue(std::string_view name) { return config().getFeatures().getValue(name); }

std::string ScriptureServices::getString(std::string_view id) { return library().getString(id); }

bool ScriptureServices::isBookSelectList() {
    const std::string value = featureValue("book-select");
    return ALCStringUtils::isBlank(value) || vellumry::equalsIgnoreCase(value, "list");
}

} // namespace vellumry::model
