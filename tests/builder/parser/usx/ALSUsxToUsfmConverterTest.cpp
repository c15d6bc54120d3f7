#include "builder/parser/usx/ALSUsxToUsfmConverter.h"

#include <gtest/gtest.h>

TEST(ALSUsxToUsfmConverter, placeholder) {}
