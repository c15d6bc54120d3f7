#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vellumry::search {

// One key of the special-character keyboard: a tap types its title into
// the search text as if the reader had typed it.
class SpecialCharacterCell final : public QPushButton {
    Q_OBJECT
public:
    explicit SpecialCharacterCell(const QString& character, QWidget* parent = nullptr);

    // The text field a tap types into.
    QLineEdit* textField() const { return mTextField; }
    void setTextField(QLineEdit* field) { mTextField = field; }

    // Puts the title in place of the selection (or at the cursor) and tells
    // the field's listeners that its text changed.
    void selectCharacter();

private:
    QPointer<QLineEdit> mTextField;
};

} // namespace vellumry::search
