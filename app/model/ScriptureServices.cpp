#include "app/model/ScriptureServices.h"

#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::model {

ALSConfig& ScriptureServices::config() { return library().getConfig(); }

bool ScriptureServices::hasFeature(std::string_view name) { return config().hasFeature(name); }

std::string ScriptureServices::featureValue(std::string_view name) { return config().getFeatures().getValue(name); }

std::string ScriptureServices::getString(std::string_view id) { return library().getString(id); }

bool ScriptureServices::isBookSelectList() { return featureValue("book-select") == "list"; }

} // namespace vellumry::model
