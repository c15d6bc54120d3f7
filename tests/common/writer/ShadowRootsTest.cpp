#include "common/writer/ShadowRoots.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::html {
namespace {

TEST(ShadowRoots, everyTemplateLosesWhatWouldAttachAShadowRoot) {
    const struct {
        const char* html;
        const char* expected;
    } cases[] = {
        {R"(<div><template shadowroot="closed"><a href="https://x.org/">x</a></template></div>)",
         R"(<div><template><a href="https://x.org/">x</a></template></div>)"},
        {"<div><TEMPLATE id=t ShadowRootMode=open shadowrootdelegatesfocus>x</TEMPLATE></div>",
         "<div><TEMPLATE id=t>x</TEMPLATE></div>"},
        {"<template/shadowroot=closed>x</template>", "<template>x</template>"},
        {"<template\tshadowroot='open'\nshadowroot=closed>", "<template>"},
        // A template in a comment or in another tag's value is no template
        // to the browser: losing the attribute there changes nothing shown.
        {R"(<!-- <template shadowroot=open> --><p title="<template shadowroot=open>">)",
         R"(<!-- <template> --><p title="<template>">)"},
        // Nothing else changes.
        {"<p shadowroot=open>x</p><templates shadowroot=open>", "<p shadowroot=open>x</p><templates shadowroot=open>"},
        {"<template id=shadowroot>", "<template id=shadowroot>"},
        {"<template shadowroot", "<template shadowroot"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutShadowRoots(c.html), c.expected) << c.html;
    }
}

} // namespace
} // namespace vellumry::html
