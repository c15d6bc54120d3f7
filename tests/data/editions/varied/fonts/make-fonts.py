# Makes the tiny test fonts of this folder (fontTools): a box for .notdef,
# a space and a plain bar for "I". Run in this folder; "VellumTest.ttf" is
# then renamed "Vellum Test.ttf", a name with a blank.
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
import sys

def rect(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0)); pen.lineTo((x0, y1)); pen.lineTo((x1, y1)); pen.lineTo((x1, y0)); pen.closePath()

def build(cff, family, path, flavor=None):
    order = [".notdef", "space", "I"]
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x20: "space", 0x49: "I"})
    shapes = {".notdef": (50, 0, 450, 700), "space": None, "I": (100, 0, 200, 700)}
    if cff:
        cs = {}
        for name in order:
            pen = T2CharStringPen(500 if name != "I" else 300, None)
            if shapes[name]:
                rect(pen, *shapes[name])
            cs[name] = pen.getCharString()
        fb.setupCFF(family.replace(" ", ""), {"FullName": family}, cs, {})
    else:
        glyphs = {}
        for name in order:
            pen = TTGlyphPen(None)
            if shapes[name]:
                rect(pen, *shapes[name])
            glyphs[name] = pen.glyph()
        fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({".notdef": (500, 50), "space": (250, 0), "I": (300, 100)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    if flavor:
        fb.font.flavor = flavor
    fb.save(path)

build(False, "Vellum Test", "VellumTest.ttf")
build(True, "Vellum Test Bold", "VellumTest-Bold.otf")
build(False, "Vellum Test Italic", "VellumTest-Italic.woff", "woff")
build(False, "Vellum Test Wide", "VellumTest-Wide.woff2", "woff2")
