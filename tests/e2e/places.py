"""Where the windows and their parts stand on a 96 DPI screen, in pixels."""

PAGE_SIZE = (157, 55)            # 2355 x 825 twips
CLOSED = [(333, 333)]            # the closed book at 5000, 5000 twips
OPENED = [(173, 333), (333, 333)]  # the left page one width and 50 twips further left
RIGHT_PAGE_STEP = 160            # 2355 + 50 twips, rounded to pixels


def cover_point(cover):
    return cover["x"] + cover["width"] // 2, cover["y"] + cover["height"] // 2


def handle_point(page, left):
    """The middle of a page's handle, which stands at the inner edge."""
    x = 72 + 40 if left else 4 + 40
    return page["x"] + x, page["y"] + 46


def page_number_point(left_page):
    """A point on the left page's number, which stands at the outer edge."""
    return left_page["x"] + 24, left_page["y"] + 46


def text_point(page):
    return page["x"] + 78, page["y"] + 22
