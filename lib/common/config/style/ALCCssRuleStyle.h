#pragma once

// How declarations are written: all on one line ("color: red; margin: 0; "),
// or one per line, indented by four spaces and ended by CR LF.
enum class ALCCssRuleStyle {
    SINGLE_LINE,
    MULTI_LINE,
};
