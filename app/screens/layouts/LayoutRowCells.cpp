#include "app/screens/layouts/LayoutRowCells.h"

#include "app/model/Constants.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vellumry::layouts {

namespace {

constexpr int kLabelMargin = 12;

// A flat row whose label, laid out over it, leaves the clicks to the row.
QLabel* addRowLabel(QPushButton& row, const char* objectName) {
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
    auto* label = new QLabel(&row);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    return label;
}

} // namespace

CommonLayoutTableViewCell::CommonLayoutTableViewCell(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    // A flat button paints no button face: the row fills itself with the
    // colour set as its background (a button's own role, Button, is the
    // style's grey, whatever the theme).
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

QLabel* CommonLayoutTableViewCell::makeLabel(const char* objectName) {
    return addRowLabel(*this, objectName);
}

SinglePaneTableViewCell::SinglePaneTableViewCell(QWidget* parent)
    : CommonLayoutTableViewCell(parent), mLanguageNameText(makeLabel("languageNameText")) {}

TwoPaneTableViewCell::TwoPaneTableViewCell(QWidget* parent)
    : CommonLayoutTableViewCell(parent), mBcLabel(makeLabel("bcLabel")) {}

VerseByVerseTableViewCell::VerseByVerseTableViewCell(QWidget* parent)
    : CommonLayoutTableViewCell(parent), mLanguageLabel(makeLabel("languageLabel")) {}

std::unique_ptr<CommonLayoutTableViewCell> makeLayoutCell(std::string_view identifier) {
    if (identifier == model::Constants::singlePaneSettingCellId) {
        return std::make_unique<SinglePaneTableViewCell>();
    }
    if (identifier == model::Constants::twoPaneSettingCellId) {
        return std::make_unique<TwoPaneTableViewCell>();
    }
    if (identifier == model::Constants::verseByVerseSettingCellId) {
        return std::make_unique<VerseByVerseTableViewCell>();
    }
    return nullptr;
}

BCListTableViewCell::BCListTableViewCell(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    mBcNameLabel = addRowLabel(*this, "bcNameLabel");
}

} // namespace vellumry::layouts
