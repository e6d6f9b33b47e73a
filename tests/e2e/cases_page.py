"""What a page shows of a phrase longer than its one line."""

from harness import Session, check
from places import CLOSED, OPENED, cover_point

# The text box within a page at 96 dpi: 60, 60, 2235 x 555 twips.
TEXT_BOX = (4, 4, 149, 37)
# Four black squares fill the box's one line at the page's size; with the
# commas after them the phrase is drawn smaller, on one line, and the squares
# still darken most of a row each.
PHRASE = "■■■■、、、、、"


def dark_rows(session, page):
    """How many pixels of each row of the page's text box are dark."""
    x, y, width, height = TEXT_BOX
    pixels = session.gray_pixels(page["x"] + x, page["y"] + y, width, height)
    check(len(pixels) == width * height, "no picture of the text box")
    return [sum(1 for p in pixels[row * width:(row + 1) * width] if p < 96)
            for row in range(height)]


def check_first_line(session, page, when):
    """The squares of the first line stand whole in the box: a box scrolled to
    the commas, or a line left hanging below the box, shows fewer dark rows."""
    rows = dark_rows(session, page)
    squares = [count for count in rows if count >= 40]
    check(len(squares) >= 10, "%s the page shows %d rows of its first line (dark pixels "
          "per row: %s)" % (when, len(squares), rows))


def long_phrase_shows_its_first_line(exe, _fixtures):
    """A phrase wider than the box shows its first line at the top when the
    book opens and when a page turn brings it."""
    with Session(exe) as session:
        path = session.work_file("long.txt")
        with open(path, "wb") as book:
            book.write(("%s\r\nx\r\n%s\r\ny\r\n" % (PHRASE, PHRASE)).encode("cp932"))
        session.start_program(path)
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, _ = session.wait_pages(OPENED)
        session.xdotool("mousemove", "--sync", "0", "0")
        session.settle()
        check_first_line(session, left, "opened,")
        session.keys(left, "ctrl+Right")
        check_first_line(session, left, "turned,")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"long_phrase_shows_its_first_line": long_phrase_shows_its_first_line}
