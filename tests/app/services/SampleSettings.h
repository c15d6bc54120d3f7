#pragma once

#include "SampleEditionCopy.h"

#include <filesystem>

namespace vellumry::services::testing {

// The sample edition offering five settings in three categories, with
// English and French interface languages that follow the system language.
inline constexpr const char* kSettingFeatures = R"(    <feature name="settings-verse-numbers" value="true"/>
    <feature name="settings-red-letters" value="true"/>
    <feature name="show-red-letters" value="true"/>
    <feature name="settings-book-selection" value="true"/>
    <feature name="book-select" value="grid"/>
    <feature name="settings-keep-screen-on" value="true"/>
    <feature name="settings-interface-language" value="true"/>
)";
inline constexpr const char* kTraitsAndLanguages = R"(  <trait name="has-verse-numbers" value="true"/>
  <trait name="has-multiple-books" value="true"/>
  <interface-languages>
    <writing-system code="en" type="interface"/>
    <writing-system code="fr" type="interface"/>
  </interface-languages>
)";
inline constexpr const char* kTranslations = R"(    <translation-mapping id="Settings_Category_Text_Display">
      <translation lang="en">Text display</translation>
      <translation lang="fr">Affichage du texte</translation>
    </translation-mapping>
    <translation-mapping id="Settings_Red_Letters">
      <translation lang="en">Red letters</translation>
    </translation-mapping>
    <translation-mapping id="Settings_Red_Letters_Summary">
      <translation lang="en">Words of Jesus in red</translation>
    </translation-mapping>
    <translation-mapping id="Settings_Book_Selection_Grid">
      <translation lang="en">Grid</translation>
      <translation lang="fr">Grille</translation>
    </translation-mapping>
)";

// Makes the copy of the sample edition offer those settings.
inline void addSampleSettings(const std::filesystem::path& assets) {
    insertIntoConfig(assets, "  </features>", kSettingFeatures);
    insertIntoConfig(assets, "  <contents-filename>", kTraitsAndLanguages);
    insertIntoConfig(assets, "    <translation-mapping id=\"Book_Group_Old_Testament\">", kTranslations);
}

} // namespace vellumry::services::testing
