#include "platform/scripture/AISDisplayWriterIOS.h"

#include <string_view>

std::string AISDisplayWriterIOS::getHtmlForBlank(ALSBookCollection* bookCollection) {
    startHtml();
    writeHead(bookCollection);
    // Left to right whatever the collection's direction: there is no text.
    addLine(R"(<body class="single" dir="LTR">)");
    endBody();
    endHtml();
    return getHtml();
}

void AISDisplayWriterIOS::writeJavaScriptForApp(std::string& builder) {
    ALSDisplayWriter::writeJavaScriptForApp(builder);
    // Positions are in page coordinates; the visible band leaves out the
    // bottom tenth of the view.
    static constexpr std::string_view kLines[] = {
        "function posYBottom(elm) {",
        "   var test = elm;",
        "   var top = 0;",
        "   while(!!test && test.tagName.toLowerCase() !== 'body') {",
        "       top += test.offsetTop;",
        "       test = test.offsetParent;",
        "   }",
        "   return top + elm.offsetHeight;",
        "}",
        "function viewPortHeight() {",
        "   var de = document.documentElement;",
        "   if(!!window.innerWidth) {",
        "         var offset = window.innerHeight / 10;",
        "         return window.innerHeight - offset;",
        "   }",
        "   if(de && !isNaN(de.clientHeight)) {",
        "         var clientOffset = de.clientHeight / 10;",
        "         return de.clientHeight - clientOffset;",
        "   }",
        "   return 0;",
        "}",
        "function calcScrollY() {",
        "   if( window.pageYOffset ) { return window.pageYOffset; }",
        "    return Math.max(document.documentElement.scrollTop, document.body.scrollTop);",
        "}",
        "function calcScrollHeight() {",
        "   return Math.max(document.body.scrollHeight, document.body.offsetHeight,",
        "       document.documentElement.clientHeight, document.documentElement.scrollHeight,",
        "       document.documentElement.offsetHeight);",
        "}",
        "function checkvisible(elm) {",
        "   var vpH = viewPortHeight();",
        "   var st = calcScrollY();",
        "   var y = posYBottom(elm);",
        "   returnElementBottom(y)",
        "   return ((y < (vpH + st)) && (y > st));",
        "}",
    };
    addLines(builder, kLines);
}

void AISDisplayWriterIOS::addFunctionOnClickText(std::string& builder) {
    // The reading screen records the selection and marks it by script; the
    // handler changes no class itself.
    static constexpr std::string_view kLines[] = {
        "function onClickText(e) {",
        "    var target = e.target;",
        "    while (target && !isSelectableText(target) && !isClickable(target)) {",
        "        target = target.parentNode;",
        "    }",
        "    if (target && isSelectableText(target)) {",
        "        var id = removeIdSuffixes(target.id);",
        "        if (target.className.indexOf('selected') < 0) {",
        "           addSelectedText(id);",
        "        } else {",
        "           removeSelectedText(id);",
        "        }",
        "    }",
        "}",
    };
    addLines(builder, kLines);
}
