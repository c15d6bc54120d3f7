#include "app/services/ColorContrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vellumry::services {

namespace {

constexpr int kSteps = 255;

double channelLuminance(double share) {
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channelLuminance(rgb.redF()) + 0.7152 * channelLuminance(rgb.greenF()) +
           0.0722 * channelLuminance(rgb.blueF());
}

// `step` of kSteps of the way from `from` to `to`.
QColor stepTowards(const QColor& from, const QColor& to, int step) {
    const auto channel = [step](int start, int end) {
        return static_cast<int>(std::lround(start + (end - start) * static_cast<double>(step) / kSteps));
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

// The fewest steps from the text towards `end` that reach the ratio; none
// when even `end` does not. Once the text fails, every step towards `end`
// that passes is followed only by steps that pass too (the luminance moves
// one way), so the first passing step is found by halving.
std::optional<int> stepsToReadable(const QColor& text, const QColor& end, const QColor& background, double minimum) {
    if (contrastRatio(end, background) < minimum) {
        return std::nullopt;
    }
    int failing = 0;
    int passing = kSteps;
    while (passing - failing > 1) {
        const int middle = (failing + passing) / 2;
        if (contrastRatio(stepTowards(text, end, middle), background) >= minimum) {
            passing = middle;
        } else {
            failing = middle;
        }
    }
    return passing;
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double two = relativeLuminance(second);
    return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background, double minimum) {
    if (!text.isValid() || !background.isValid() || contrastRatio(text, background) >= minimum) {
        return text;
    }
    const QColor rgb = text.toRgb();
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const std::optional<int> darker = stepsToReadable(rgb, black, background, minimum);
    const std::optional<int> lighter = stepsToReadable(rgb, white, background, minimum);
    if (darker && (!lighter || *darker <= *lighter)) {
        return stepTowards(rgb, black, *darker);
    }
    if (lighter) {
        return stepTowards(rgb, white, *lighter);
    }
    // Asked for more than black or white gives: the better of the two.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor listTextColor(const QColor& edition, const QColor& ground, const QColor& preferred) {
    for (const QColor& choice : {edition, preferred}) {
        if (choice.isValid() && contrastRatio(choice, ground) >= kReadableContrast) {
            return choice;
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

QColor mixed(const QColor& under, const QColor& over, double share) {
    const double clamped = std::clamp(share, 0.0, 1.0);
    return stepTowards(under.toRgb(), over.toRgb(), static_cast<int>(std::lround(clamped * kSteps)));
}

} // namespace vellumry::services
