"""What the saved files of a book must hold, modelled from the bytes of the files."""

import struct

RECORD = 29
CRLF = b"\r\n"

# The built-in page style of a new or inserted page: "ＭＳ Ｐゴシック", 26 points,
# black on white.
DEFAULT_COLOR = struct.pack("<i", 0xFFFFFF)
DEFAULT_FONT = "ＭＳ Ｐゴシック".encode("cp932")[:15].ljust(15, b" ") \
    + struct.pack("<hhhhhi", 26, 0, 0, 0, 0, 0)


def new_style_file(pages):
    """The style file first saved for a new book of built-in pages: record 1
    is never written and reads as zeros, and so do the 25 bytes after each
    colour."""
    return bytes(RECORD) + (DEFAULT_COLOR.ljust(RECORD, b"\0") + DEFAULT_FONT) * pages


class BookModel:
    """A book as pages of (text bytes, colour bytes, font record)."""

    def __init__(self, text_bytes, style_bytes):
        lines = text_bytes.split(CRLF)
        if lines and lines[-1] == b"":
            lines.pop()
        self.style = bytearray(style_bytes)
        self.pages = []
        for number, text in enumerate(lines, start=1):
            colour_at, font_at = RECORD * (2 * number - 1), RECORD * 2 * number
            self.pages.append([text, bytes(self.style[colour_at:colour_at + 4]),
                               bytes(self.style[font_at:font_at + RECORD])])

    @classmethod
    def from_files(cls, text_path, style_path):
        with open(text_path, "rb") as text, open(style_path, "rb") as style:
            return cls(text.read(), style.read())

    def set_text(self, number, text):
        self.pages[number - 1][0] = text.encode("cp932")

    def text(self, number):
        return self.pages[number - 1][0].decode("cp932")

    def insert(self, number):
        self.pages.insert(number - 1, [b"", DEFAULT_COLOR, DEFAULT_FONT])

    def delete(self, number):
        del self.pages[number - 1]

    def text_file(self):
        return b"".join(text + CRLF for text, _, _ in self.pages)

    def style_file(self):
        """The style file after a save over the old one, which is never cut short:
        a colour overwrites only the first 4 bytes of its record."""
        style = bytearray(self.style)
        for number, (_, colour, font) in enumerate(self.pages, start=1):
            end = RECORD * (2 * number + 1)
            if len(style) < end:
                style.extend(bytes(end - len(style)))
            colour_at, font_at = RECORD * (2 * number - 1), RECORD * 2 * number
            style[colour_at:colour_at + 4] = colour
            style[font_at:font_at + RECORD] = font
        return bytes(style)


def settings_file(keys):
    """A "Default.ini" as the program writes it: sections and keys in order, CR LF."""
    lines = []
    for section, entries in keys:
        lines.append("[%s]" % section)
        lines.extend("%s=%s" % entry for entry in entries)
    return "".join(line + "\r\n" for line in lines).encode("cp932")


BUILT_IN_SETTINGS = [
    ("カード綴", [("Ver", "118")]),
    ("DefaultFont", [("Bold", "False"), ("Italic", "False"),
                     ("Name", "ＭＳ Ｐゴシック       "), ("Size", "26"),
                     ("Strikethru", "False"), ("Underline", "False"), ("Color", "0")]),
    ("IndexFont", [("Bold", "True"), ("Italic", "False"), ("Name", "HG丸ｺﾞｼｯｸM-PRO"),
                   ("Size", "16"), ("Strikethru", "False"), ("Underline", "False"),
                   ("Color", "-2147483630")]),
    ("DefaultColor", [("Color", "16777215")]),
    ("IndexColor", [("Color", "16761024")]),
]


def key_count(ini_bytes):
    return sum(1 for line in ini_bytes.split(CRLF) if b"=" in line)
