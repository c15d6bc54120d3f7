/*
 * Holds a fixed table of store languages and static lookups over it in both directions, from code
 * to display name and back. The table is the only data, built at compile time, so no setup or
 * order of calls is needed. A lookup matches a whole code or a whole display name and never falls
 * back to a shorter one: "en" finds nothing, although "en-US" is there.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The languages of an app's store listing (Google Play): each code with its
// display name, the English language name followed by " - " and the code.
class ALCGooglePlayLanguages {
public:
    ALCGooglePlayLanguages() = delete;

    // One row of the table. Both fields are views that own no text; here they point at string
    // literals, which live as long as the program. A row built from a temporary string would be
    // left dangling.
    struct Language {
        std::string_view code;
        std::string_view displayName;
    };

    // The size has to follow the rows: one row too many does not compile, while one too few leaves
    // an empty row at the end that a lookup of an empty code would find. A new row's display name
    // must end with its code in the same spelling, because the short name is made by erasing that
    // text, minding case. A language name must hold no hyphen of its own, as the short name drops
    // them all. Rows stand in order of English name, but the lookups don't rely on it. Hebrew is
    // listed as "iw-IL", so "he-IL" finds nothing.
    static constexpr std::array<Language, 73> LANGUAGES = {{
        {"af", "Afrikaans - af"},
        {"am", "Amharic - am"},
        {"ar", "Arabic - ar"},
        {"hy-AM", "Armenian - hy-AM"},
        {"az-AZ", "Azerbaijani - az-AZ"},
        {"eu-ES", "Basque - eu-ES"},
        {"be", "Belarusian - be"},
        {"bn-BD", "Bengali - bn-BD"},
        {"bg", "Bulgarian - bg"},
        {"my-MM", "Burmese - my-MM"},
        {"ca", "Catalan - ca"},
        {"zh-CN", "Chinese (Simplified) - zh-CN"},
        {"zh-TW", "Chinese (Traditional) - zh-TW"},
        {"hr", "Croatian - hr"},
        {"cs-CZ", "Czech - cs-CZ"},
        {"da-DK", "Danish - da-DK"},
        {"nl-NL", "Dutch - nl-NL"},
        {"en-AU", "English - en-AU"},
        {"en-GB", "English (United Kingdom) - en-GB"},
        {"en-US", "English (United States) - en-US"},
        {"et", "Estonian - et"},
        {"fil", "Filipino - fil"},
        {"fi-FI", "Finnish - fi-FI"},
        {"fr-FR", "French - fr-FR"},
        {"fr-CA", "French (Canada) - fr-CA"},
        {"gl-ES", "Galician - gl-ES"},
        {"ka-GE", "Georgian - ka-GE"},
        {"de-DE", "German - de-DE"},
        {"el-GR", "Greek - el-GR"},
        {"iw-IL", "Hebrew - iw-IL"},
        {"hi-IN", "Hindi - hi-IN"},
        {"hu-HU", "Hungarian - hu-HU"},
        {"is-IS", "Icelandic - is-IS"},
        {"id", "Indonesian - id"},
        {"it-IT", "Italian - it-IT"},
        {"ja-JP", "Japanese - ja-JP"},
        {"kn-IN", "Kannada - kn-IN"},
        {"km-KH", "Khmer - km-KH"},
        {"ko-KR", "Korean (South Korea) - ko-KR"},
        {"ky-KG", "Kyrgyz - ky-KG"},
        {"lo-LA", "Lao - lo-LA"},
        {"lv", "Latvian - lv"},
        {"lt", "Lithuanian - lt"},
        {"mk-MK", "Macedonian - mk-MK"},
        {"ms", "Malay - ms"},
        {"ml-IN", "Malayalam - ml-IN"},
        {"mr-IN", "Marathi - mr-IN"},
        {"mn-MN", "Mongolian - mn-MN"},
        {"ne-NP", "Nepali - ne-NP"},
        {"no-NO", "Norwegian - no-NO"},
        {"fa", "Persian - fa"},
        {"pl-PL", "Polish - pl-PL"},
        {"pt-BR", "Portuguese (Brazil) - pt-BR"},
        {"pt-PT", "Portuguese (Portugal) - pt-PT"},
        {"ro", "Romanian - ro"},
        {"rm", "Romansh - rm"},
        {"ru-RU", "Russian - ru-RU"},
        {"sr", "Serbian - sr"},
        {"si-LK", "Sinhala - si-LK"},
        {"sk", "Slovak - sk"},
        {"sl", "Slovenian - sl"},
        {"es-419", "Spanish (Latin America) - es-419"},
        {"es-ES", "Spanish (Spain) - es-ES"},
        {"es-US", "Spanish (United States) - es-US"},
        {"sw", "Swahili - sw"},
        {"sv-SE", "Swedish - sv-SE"},
        {"ta-IN", "Tamil - ta-IN"},
        {"te-IN", "Telugu - te-IN"},
        {"th", "Thai - th"},
        {"tr-TR", "Turkish - tr-TR"},
        {"uk", "Ukrainian - uk"},
        {"vi", "Vietnamese - vi"},
        {"zu", "Zulu - zu"},
    }};

    // By code ignoring case; none when no row has it.
    static std::optional<std::string> getDisplayNameFromCode(std::string_view code);
    // The display name without its code and without hyphens, found by code
    // ignoring case: "English (United Kingdom)" for "en-GB" and "en-gb".
    static std::optional<std::string> getShortDisplayNameFromCode(std::string_view code);
    // By display name ignoring case; none when no row has it.
    static std::optional<std::string> getCodeFromDisplayName(std::string_view name);
};
