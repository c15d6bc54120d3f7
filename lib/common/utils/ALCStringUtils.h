#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {
class Regex;
}

// The core's collection of text operations. Texts are UTF-8; where an
// operation counts or indexes characters it counts code points.
class ALCStringUtils {
public:
    ALCStringUtils() = delete;

    static constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";          // U+FEFF
    static constexpr std::string_view RIGHT_TO_LEFT_MARK = "\xE2\x80\x8F"; // U+200F

    // --- Tests ---------------------------------------------------------------
    // Not absent and not made only of characters U+0000 to U+0020.
    static bool isNotBlank(std::string_view text);
    static bool isNotBlank(const std::string& text) { return isNotBlank(std::string_view(text)); }
    static bool isNotBlank(const char* text) { return text != nullptr && isNotBlank(std::string_view(text)); }
    static bool isNotBlank(const std::optional<std::string>& text);
    static bool isBlank(std::string_view text) { return !isNotBlank(text); }
    static bool isBlank(const std::string& text) { return !isNotBlank(text); }
    static bool isBlank(const char* text) { return !isNotBlank(text); }
    static bool isBlank(const std::optional<std::string>& text) { return !isNotBlank(text); }
    static bool isPositiveInteger(std::string_view text);
    static bool startsWithDigit(std::string_view text);
    static bool endsWithDigit(std::string_view text);
    static bool containsLowerCase(std::string_view text);
    static bool containsRomanScriptLetter(std::string_view text);
    static bool containsNonAsciiCharacter(std::string_view text);
    static bool isAllCaps(std::string_view text);
    static bool isCombiningMark(char32_t character);
    static bool isRtl(std::string_view text);

    // --- Booleans --------------------------------------------------------------
    static std::string booleanToString(bool value);
    static bool getBooleanFromString(std::string_view text, bool defaultValue);
    static bool getBooleanFromString(const std::string& text, bool defaultValue) {
        return getBooleanFromString(std::string_view(text), defaultValue);
    }
    static bool getBooleanFromString(const char* text, bool defaultValue) {
        return text == nullptr ? defaultValue : getBooleanFromString(std::string_view(text), defaultValue);
    }
    static bool getBooleanFromString(const std::optional<std::string>& text, bool defaultValue);

    // --- Digits and numbers ----------------------------------------------------
    static std::string stripNonDigits(std::string_view text);
    static std::string stripAllExceptDigitsAndHyphens(std::string_view text);
    static std::string removeDigits(std::string_view text);
    // `start` counts code points.
    static std::string nextDigits(std::string_view text, std::size_t start);
    static std::string getFirstDigits(std::string_view text);
    // Runs of digits beyond the 32-bit range read as 0.
    static int32_t getFirstDigitsAsInt(std::string_view text);
    static int32_t getIntFromString(std::string_view text);
    static std::string getLastDigits(std::string_view text);
    static int32_t getLastDigitsAsInt(std::string_view text);
    static std::vector<int32_t> getIntegersFromString(std::string_view text, char separator = ' ');
    static std::vector<float> getFloatNumbersFromString(std::string_view text, char separator = ' ');
    static int64_t getMillisecondsFromSecondsString(std::string_view text);

    // --- Splitting, joining and lists ------------------------------------------
    static std::vector<std::string> split(std::string_view text, char separator);
    // The lines as `text::forEachLine` cuts them, without empty lines at the
    // end; an empty text is one empty line.
    static std::vector<std::string> splitByNewLine(std::string_view text);
    static std::vector<std::string> getArgsFromString(std::string_view text);
    static std::string concatStringList(const std::vector<std::string>& list);
    static std::string joinStrings(const std::vector<std::string>& list, std::string_view separator);
    static void removeDuplicatesFromStringList(std::vector<std::string>& list);

    // --- File names and paths --------------------------------------------------
    static std::string filenameWithoutExt(std::string_view name);
    static std::string filenameWithoutPath(std::string_view path);
    static std::string filenameWithoutPathAndExt(std::string_view path);
    static std::string getFilenameExt(std::string_view name);
    static std::string removePathFromUrl(std::string_view address);
    static std::string normalizePath(std::string_view path);
    static std::vector<std::string> getImageFilenamesFromText(std::string_view text);

    // --- Versions --------------------------------------------------------------
    // -1, 0 or 1 comparing major, minor and patch read by the pattern's
    // groups 1 to 3 (default "([0-9]*)[.]?([0-9]*)[.]?([0-9]*)").
    static int compareVersions(std::string_view version1, std::string_view version2);
    static int compareVersions(std::string_view version1, std::string_view version2, const vellumry::Regex& pattern);

    // --- Cutting and joining (counts are code points) --------------------------
    static std::string left(std::string_view text, std::size_t count);
    static std::string right(std::string_view text, std::size_t count);
    static std::string reverse(std::string_view text);
    static std::string stripTags(std::string_view text);
    // Replaces until a pass leaves the text unchanged (bounded number of passes).
    static std::string recursiveReplaceAll(std::string_view text, const vellumry::Regex& expression,
                                           std::string_view replacement);

    // --- Padding and spacing ---------------------------------------------------
    static std::string padWithInitialZeros(std::string_view text, std::size_t width);
    static std::string padWithInitialZeros(int64_t number, std::size_t width);
    static std::string padWithTrailingSpaces(std::string_view text, std::size_t width);
    static std::string spaces(int count);
    static std::string spaceOutCharacters(std::string_view text, std::size_t group);

    // --- Line breaks, marks and punctuation ------------------------------------
    static std::string convertToWindowsNewLines(std::string_view text);
    static std::string convertToSimpleNewLines(std::string_view text);
    static std::string removeUTF8BOM(std::string_view text);
    static std::string removeRTLMarkers(std::string_view text);
    static std::string removeEndPunctuation(std::string_view text);
    static std::string removeDoubleSpaces(std::string_view text);
    static std::string stripAccents(std::string_view text);
    static std::string toMixedCase(std::string_view text);
    static std::string quoteString(std::string_view text);

    // --- Times and sizes -------------------------------------------------------
    static std::string formatMillisecondsAsMinutesSeconds(int64_t milliseconds);
    static std::string formatMillisecondsAsHoursMinutesSeconds(int64_t milliseconds);
    // Grouping and decimal separators of the device's locale.
    static std::string getFileSizeAsString(int64_t bytes);
    static std::string getFileSizeAsStringInKb(int64_t bytes);

    // --- Character codes and XML -----------------------------------------------
    static std::string convertCharCodesToString(std::string_view text);
    static std::string encodeAmpForXml(std::string_view text);
    // Escapes "&", quotes and angle brackets, and replaces every character
    // that XML forbids, so that what is written can always be read back; an
    // "&amp;" already in the text stays one ampersand (the edition's own text
    // may spell it so). Text written as typed uses ALCXmlWriter::encodeForXml.
    static std::string encodeForXml(std::string_view text);
    static std::string convertLtGtToAngleBrackets(std::string_view text);
    // Escapes every angle bracket except those of well-nested tags whose
    // lower-case names are listed.
    static std::string convertAngleBracketsForXml(std::string_view text, const std::vector<std::string>& allowedTags,
                                                  const std::vector<std::string>& allowedEmptyTags = {});
};
