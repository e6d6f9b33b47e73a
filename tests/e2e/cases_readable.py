"""Every page readable: a long text drawn small enough to show whole (read
back with OCR), a meaning too long even then showing its first lines and the
more-mark, find keeping a leaf's pair, a cut font name drawn in the family
chosen, and emoji in colour."""

import os
import struct
import subprocess

from harness import Session, check, wait_for
from places import CLOSED, OPENED, cover_point

# The text box within a page at 96 dpi: 60, 60, 2235 x 555 twips.
TEXT_BOX = (4, 4, 149, 37)
FIND_TITLE = "検索"
RECORD = 29

GRANTED = "to take something for granted"
# The meaning of 享ける in Debian's edict, 691 characters.
MEANING = ("(v1,vt) (1) to receive; to get; (v1,vt) (2) to catch (e.g. a ball); (v1,vt) (3) to "
           "be struck by (wind, waves, sunlight, etc.); (v1,vt) (4) to sustain (damage); to "
           "incur (a loss); to suffer (an injury); to feel (influence); (v1,vt) (5) to undergo "
           "(e.g. surgery); to take (a test); to accept (a challenge); (v1,vt) (6) to be given "
           "(e.g. life, talent); (v1,vi) (7) (col) (uk) to find funny; to find humorous; to be "
           "amused (by); (v1,vt) (8) to follow; to succeed; to be descended from; (v1,vt) (9) to "
           "face (south, etc.); (v1,vt) (10) (ling) to be modified by; (v1,vt) (11) to obtain (a "
           "pawned item, etc.) by paying a fee; (v1,vi) (12) (uk) to be well-received; to become "
           "popular; to go down well")


def write_book(session, texts, fonts=None):
    """A book of the given page texts in cp932 (or UTF-8 when some text needs
    it), with a style file giving page n the font record fonts[n] (name, size),
    black on white."""
    path = session.work_file("book.txt")
    data = "".join(text + "\r\n" for text in texts)
    try:
        encoded = data.encode("cp932")
    except UnicodeEncodeError:
        encoded = b"\xef\xbb\xbf" + data.encode("utf-8")
    with open(path, "wb") as book:
        book.write(encoded)
    if fonts:
        style = bytearray(RECORD)
        for number in range(1, len(texts) + 1):
            name, size = fonts.get(number, ("ＭＳ Ｐゴシック", 26))
            style += struct.pack("<i", 0xFFFFFF).ljust(RECORD, b"\0")
            style += name.encode("cp932")[:15].ljust(15, b" ") + struct.pack("<hhhhhi", size, 0, 0, 0, 0, 0)
        with open(path[:-4] + ".kdt", "wb") as kdt:
            kdt.write(bytes(style))
    return path


def open_book(session, path):
    session.start_program(path)
    cover, = session.wait_pages(CLOSED)
    session.press(*cover_point(cover))
    pages = session.wait_pages(OPENED)
    session.xdotool("mousemove", "--sync", "0", "0")
    session.settle()
    return pages


def shot(session):
    path = os.path.join(session.root, "shot.png")
    session.x("import", "-window", "root", path)
    return path


def text_box(page):
    x, y, width, height = TEXT_BOX
    return "%dx%d+%d+%d" % (width, height, page["x"] + x, page["y"] + y)


def ocr(session, page):
    """The text a page shows, as tesseract reads it from a screenshot of its
    text box, enlarged."""
    picture = os.path.join(session.root, "ocr.png")
    subprocess.run(["convert", shot(session), "-crop", text_box(page), "+repage",
                    "-colorspace", "gray", "-filter", "Lanczos", "-resize", "400%",
                    "-bordercolor", "white", "-border", "40", picture], check=True)
    read = subprocess.run(["tesseract", picture, "-", "--psm", "6", "-l", "eng"],
                          check=True, capture_output=True, text=True).stdout
    return " ".join(read.split())


# A look through OCR costs seconds on a busy machine: a page drawn late may
# leave time for one more look only with a deadline this long.
OCR_TIMEOUT = 30.0


def wait_reads(session, page, wanted, what):
    """Waits until the page's text, read through OCR, passes wanted; the
    failure tells what was read last."""
    last = []

    def probe():
        last[:] = [ocr(session, page)]
        return wanted(last[0])
    try:
        wait_for(probe, what, timeout=OCR_TIMEOUT)
    except AssertionError:
        raise AssertionError("timed out waiting for %s; the page read %r" % (what, last[0]))


def pixels(session, page, part, colorspace="gray"):
    """The bytes of a part (x, y, width, height) of a page's text box."""
    x, y, width, height = part
    box_x, box_y = TEXT_BOX[:2]
    crop = "%dx%d+%d+%d" % (width, height, page["x"] + box_x + x, page["y"] + box_y + y)
    return subprocess.run(["convert", shot(session), "-crop", crop, "+repage", "-colorspace",
                           colorspace, "-depth", "8", colorspace.lower() + ":-"],
                          check=True, capture_output=True).stdout


def long_text_reads_whole(exe, _fixtures):
    """A phrase four times a page's line is drawn small enough to be read whole."""
    with Session(exe) as session:
        left, _ = open_book(session, write_book(session, [GRANTED, "当然と思う"]))
        wait_reads(session, left, lambda read: read == GRANTED, "the page to read %r" % GRANTED)
        session.keys(left, "Escape")
        session.wait_program_end()


def more_mark_x_rows(session, page):
    """Dark pixels in the box's lower right corner, where the more-mark stands,
    and in the rows of the box."""
    width, height = TEXT_BOX[2], TEXT_BOX[3]
    corner = pixels(session, page, (width - 10, height - 7, 10, 7))
    rows = pixels(session, page, (0, 0, width, height))
    dark_rows = sum(1 for row in range(height)
                    if any(p < 96 for p in rows[row * width:(row + 1) * width]))
    return sum(1 for p in corner if p < 96), dark_rows


def long_meaning_shows_first_lines_and_more(exe, _fixtures):
    """A 691-character meaning shows its first lines at the smallest size, with
    the mark that more follows; a short word beside it shows no mark."""
    with Session(exe) as session:
        left, right = open_book(session, write_book(session, [MEANING, "受ける"]))
        wait_reads(session, left, lambda read: read.startswith("(v1,vt) (1) to receive"),
                   "the meaning's first line to read")
        corner, rows = more_mark_x_rows(session, left)
        check(corner >= 8, "the more-mark shows (%d dark pixels in the corner)" % corner)
        check(rows >= 20, "several lines of the meaning show (%d rows hold ink)" % rows)
        corner, _ = more_mark_x_rows(session, right)
        check(corner == 0, "a word that shows whole has no more-mark")
        session.keys(left, "Escape")
        session.wait_program_end()


def find_box(session):
    return next((w for w in session.shown_windows() if w["name"] == FIND_TITLE), None)


def find_keeps_the_leaf(exe, _fixtures):
    """In a book turned by leaves (word on the left, meaning on the right), a
    found meaning shows on the right beside its word."""
    words = ["apple", "fruit", "cherry", "blossom", "pear", "green"]
    with Session(exe) as session:
        left, right = open_book(session, write_book(session, words))
        session.keys(left, "ctrl+f")
        box = wait_for(lambda: find_box(session), "the find box")
        session.type_text(box, "blossom")
        session.keys(box, "Return")
        # The found word is selected, white on the highlight, on the right.
        wait_reads(session, left, lambda read: read == "cherry", "the found meaning's word on the left")
        width, height = TEXT_BOX[2], TEXT_BOX[3]
        rgb = pixels(session, right, (0, 0, width, height), "RGB")
        highlight = sum(1 for i in range(0, len(rgb), 3) if rgb[i + 2] - rgb[i] > 80)
        check(highlight >= 300, "the found meaning stands selected on the right (%d pixels "
              "of the highlight)" % highlight)
        session.keys(box, "Escape")
        session.keys(left, "Escape")
        session.wait_program_end()


def glyph(command_head, size=32):
    """A picture's ink, trimmed and scaled to size x size, as gray bytes."""
    return subprocess.run(command_head + ["-colorspace", "gray", "-trim", "+repage",
                                          "-resize", "%dx%d!" % (size, size), "-depth", "8",
                                          "gray:-"], check=True, capture_output=True).stdout


def distance(first, second):
    return sum(abs(a - b) for a, b in zip(first, second)) / len(first)


def font_face(collection, index, path):
    """Face `index` of a font collection, written to `path` as a font of its
    own: the renderers here draw only a collection's first face, and the
    forms of each region's face differ."""
    with open(collection, "rb") as source:
        data = source.read()
    start = struct.unpack(">I", data[12 + 4 * index:16 + 4 * index])[0]
    count = struct.unpack(">H", data[start + 4:start + 6])[0]
    records = [struct.unpack(">4sIII", data[start + 12 + 16 * i:start + 28 + 16 * i])
               for i in range(count)]
    header = bytearray(data[start:start + 12])
    body = bytearray()
    at = 12 + 16 * count
    for tag, checksum, offset, length in records:
        header += struct.pack(">4sIII", tag, checksum, at + len(body), length)
        body += data[offset:offset + length]
        body += bytes(-len(body) % 4)
    with open(path, "wb") as font:
        font.write(bytes(header) + bytes(body))
    return path


def face_index(family):
    found = subprocess.run(["fc-match", "-f", "%{file}:%{index}", family], check=True,
                           capture_output=True, text=True).stdout
    path, index = found.rsplit(":", 1)
    return path, int(index)


def cut_name_draws_the_chosen_family(exe, _fixtures):
    """A page in "Noto Serif CJK JP", stored cut to "Noto Serif CJK ", draws 直
    in its Japanese form, not in the Hong Kong one."""
    with Session(exe) as session:
        path = write_book(session, ["直", "なお"], {1: ("Noto Serif CJK JP", 26)})
        left, _ = open_book(session, path)
        page = glyph(["convert", shot(session), "-crop", text_box(left)])
        forms = {}
        for family in ("JP", "HK"):
            collection, index = face_index("Noto Serif CJK " + family)
            face = font_face(collection, index, os.path.join(session.root, family + ".otf"))
            forms[family] = glyph(["convert", "-background", "white", "-fill", "black",
                                   "-font", face, "-pointsize", "120", "label:直"])
        check(forms["JP"] != forms["HK"], "the two references differ")
        jp, hk = distance(page, forms["JP"]), distance(page, forms["HK"])
        check(jp < hk, "直 is drawn in the Japanese form (distance %.1f to it, %.1f to the "
              "Hong Kong one)" % (jp, hk))
        session.keys(left, "Escape")
        session.wait_program_end()


def emoji_in_colour(exe, _fixtures):
    """🍣 is drawn in colour, not as a box."""
    with Session(exe) as session:
        left, _ = open_book(session, write_book(session, ["🍣", "寿司"]))
        width, height = TEXT_BOX[2], TEXT_BOX[3]
        rgb = pixels(session, left, (0, 0, width, height), "RGB")
        coloured = sum(1 for i in range(0, len(rgb), 3)
                       if max(rgb[i:i + 3]) - min(rgb[i:i + 3]) > 60)
        check(coloured >= 50, "the emoji shows in colour (%d coloured pixels)" % coloured)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {
    "long_text_reads_whole": long_text_reads_whole,
    "long_meaning_shows_first_lines_and_more": long_meaning_shows_first_lines_and_more,
    "find_keeps_the_leaf": find_keeps_the_leaf,
    "cut_name_draws_the_chosen_family": cut_name_draws_the_chosen_family,
    "emoji_in_colour": emoji_in_colour,
}
