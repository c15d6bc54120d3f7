#include "builder/parser/usx/ALSUsxHandler.h"

#include "UsxTestSupport.h"

#include <gtest/gtest.h>

TEST(ALSUsxHandler, placeholder) {}
