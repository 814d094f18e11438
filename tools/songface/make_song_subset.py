#!/usr/bin/env python3
"""Cuts the programs' own Song face out of the system's.

Keeps, from one face of a font collection, the glyphs of every printable
ASCII character, of every other character that occurs in the given text
sources, and of the characters FreeType's auto-hinter measures a face by, and
gives the result a family name of its own. Outlines, embedded bitmaps, metrics
and layout tables are kept as they are, so that the kept glyphs render exactly
as from the full face.

When the collection file is missing, or holds no face of that family, the
output is an empty file: the programs then go without the subset and take the
system's face as before.

  make_song_subset.py --font FILE --face FAMILY --family NAME --output FILE SOURCE...
"""

import argparse
import os
import sys

# The auto-hinter sizes its blue zones and stem widths from these characters
# of the face (FreeType's afblue.dat, the CJK strings, and the standard
# characters of the Latin and Han scripts in afscript.h). Left out of the
# subset, they would change how every kept glyph is hinted.
HINTER_REFERENCE_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通"
    "即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起"
    "例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
    "田囗oO0"
)

PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))


def source_characters(paths):
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7F and c.isprintable())
    return chars


def family_name(font):
    return font["name"].getDebugName(1)


def find_face(collection_path, family):
    from fontTools.ttLib import TTCollection, TTFont

    if collection_path.lower().endswith((".ttc", ".otc")):
        for index, face in enumerate(TTCollection(collection_path, lazy=True).fonts):
            if family_name(face) == family:
                return TTFont(collection_path, fontNumber=index, recalcBBoxes=False,
                              recalcTimestamp=False)
        return None
    face = TTFont(collection_path, recalcBBoxes=False, recalcTimestamp=False)
    return face if family_name(face) == family else None


def rename(font, family):
    """Every name record that carries the family, full or PostScript name."""
    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = family
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID == 3:
            record.string = family + " (subset)"


def subset_options():
    from fontTools import subset

    options = subset.Options()
    # Everything that shapes how a kept glyph looks or is placed stays.
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC", "EBSC")]
    # FontForge's time stamp and the BDF properties of the bitmap strikes:
    # nothing that drawing reads, and fontTools cannot cut them.
    options.drop_tables += ["FFTM", "BDF"]
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_glyph = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.hinting = True
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.prune_unicode_ranges = False
    return options


def write_empty(path, why):
    print("make_song_subset: %s; no subset" % why, file=sys.stderr)
    open(path, "wb").close()


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args(argv)

    if not os.path.isfile(args.font):
        write_empty(args.output, "%s is missing" % args.font)
        return 0
    font = find_face(args.font, args.face)
    if font is None:
        write_empty(args.output, 'no face "%s" in %s' % (args.face, args.font))
        return 0

    from fontTools import subset

    chars = set(PRINTABLE_ASCII) | set(HINTER_REFERENCE_CHARACTERS)
    chars |= source_characters(args.sources)
    subsetter = subset.Subsetter(options=subset_options())
    subsetter.populate(unicodes=sorted(ord(c) for c in chars))
    subsetter.subset(font)
    rename(font, args.family)
    font.save(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
