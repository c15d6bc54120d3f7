#include "app/screens/search/SpecialCharacterCell.h"

#include <QLineEdit>

namespace vellumry::search {

SpecialCharacterCell::SpecialCharacterCell(const QString& character, QWidget* parent) : QPushButton(character, parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &SpecialCharacterCell::selectCharacter);
}

void SpecialCharacterCell::selectCharacter() {
    if (!mTextField) {
        return;
    }
    // insert() replaces a selected stretch and emits textEdited, as typing does.
    mTextField->insert(text());
}

} // namespace vellumry::search
