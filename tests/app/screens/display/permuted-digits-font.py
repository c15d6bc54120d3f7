#!/usr/bin/env python3
"""Writes a copy of a TrueType font whose figures draw other figures.

    permuted-digits-font.py SOURCE.ttf OUTPUT.ttf FAMILY

Each figure's character maps to another figure's glyph (0 draws 2, 1 draws 3,
2 draws 4, 3 draws 6, 4 draws 5, 5 draws 8, 6 draws 7, 7 draws 9, 8 draws 0,
9 draws 1: "3:16" reads "6:37", "01 Jan 2024" reads "23 Jan 4245"). Every
other glyph, and all ink measures, stay as they were: a check of the ink a
font draws finds nothing wrong. The copy is named FAMILY.
"""
import sys

from fontTools.ttLib import TTFont

DRAWN_AS = {'0': '2', '1': '3', '2': '4', '3': '6', '4': '5',
            '5': '8', '6': '7', '7': '9', '8': '0', '9': '1'}


def main(source, output, family):
    font = TTFont(source)
    permuted = set()
    for table in font['cmap'].tables:
        # Subtables of the same mapping share it: each is permuted once.
        if not table.isUnicode() or id(table.cmap) in permuted:
            continue
        permuted.add(id(table.cmap))
        glyphs = {figure: table.cmap.get(ord(figure)) for figure in DRAWN_AS}
        if None in glyphs.values():
            continue
        for figure, drawn in DRAWN_AS.items():
            table.cmap[ord(figure)] = glyphs[drawn]
    names = font['name']
    names.names = [record for record in names.names if record.nameID not in (16, 17, 21, 22)]
    for record in names.names:
        if record.nameID in (1, 4):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(' ', '')
        elif record.nameID == 3:
            record.string = family + ' test font'
    font.save(output)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
