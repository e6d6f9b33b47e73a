"""Text typed and composed past the end of a page's line stays in sight."""

from harness import Session, check
from places import CLOSED, OPENED, cover_point

# The text box within its page: 60, 60 twips, 2235 x 555, at 96 dpi.
TEXT_BOX = (4, 4, 149, 37)


def text_box_pixels(session, page):
    """The gray pixels of a page's text box on the screen, row by row."""
    x, y, width, height = TEXT_BOX
    return session.gray_pixels(page["x"] + x, page["y"] + y, width, height)


def check_shows_more(before, after, what):
    """More changed than a blinking caret can change: the new letters show."""
    changed = sum(1 for a, b in zip(before, after) if abs(a - b) > 64)
    caret = 2 * TEXT_BOX[3]
    check(len(before) == len(after) == TEXT_BOX[2] * TEXT_BOX[3], "no picture of the text box")
    check(changed > caret, "%s changed %d pixels of the text box" % (what, changed))


def check_line_whole(pixels, what):
    """The caret's line of kana stands whole, clear of the box's foot: the
    box's own scrolling after a key would show whole lines of its own measure
    and cut the letters at the bottom edge."""
    width, height = TEXT_BOX[2], TEXT_BOX[3]
    rows = [sum(1 for p in pixels[row * width:(row + 1) * width] if p < 96)
            for row in range(height)]
    # A caret, at most two pixels wide, may reach there; letters may not.
    check(all(dark <= 2 for dark in rows[-3:-1]),
          "%s: the letters reach the box's foot, rows %r" % (what, rows))


def typing_past_the_wrap_shows_the_letters(exe, _fixtures):
    """At the default font a line holds about seven letters or four kana; what
    is typed after that shows, on the next line."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, right = session.wait_pages(OPENED)
        session.type_text(left, "abcdefghi")
        before = text_box_pixels(session, left)
        session.type_text(left, "jkl")
        check_shows_more(before, text_box_pixels(session, left), "jkl after abcdefghi")

        session.keys(left, "Tab")
        session.type_text(right, "ありがとうござ")
        before = text_box_pixels(session, right)
        session.type_text(right, "います")
        after = text_box_pixels(session, right)
        check_shows_more(before, after, "います after ありがとうござ")
        check_line_whole(after, "います after ありがとうござ")
        session.keys(right, "Escape")
        session.answer("n")
        session.wait_program_end()


CASES = {f.__name__: f for f in (typing_past_the_wrap_shows_the_letters,)}
