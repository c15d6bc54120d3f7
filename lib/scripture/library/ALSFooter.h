#pragma once

#include "common/config/ALCTranslations.h"

// The footer text of a book collection or a book, one text per language.
class ALSFooter : public ALCTranslations {
public:
    ALSFooter() = default;
};
