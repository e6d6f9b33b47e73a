"""Pictures of a book of words and their meanings taken from Debian's edict
(a word on each odd page, its meaning on the even page beside it), long
meanings drawn small enough to show whole or showing their first lines and the
mark that more follows, under openbox at 96 dpi:
screenshots_edict.py EXECUTABLE FIXTURES FOLDER."""

import cases_readable
from harness import Session
from screenshots import run, take

EDICT = "/usr/share/edict/edict"
# Common words, from short meanings to some of the dictionary's longest; the
# first is the opened leaf.
WORDS = [("花見", "はなみ"), ("通り", "とおり"), ("猫", "ねこ"), ("勉強", "べんきょう"),
         ("辞書", "じしょ"), ("寿司", "すし"), ("本", "ほん"), ("当然", "とうぜん"),
         ("覚える", "おぼえる"), ("直す", "なおす"), ("受ける", "うける"), ("取る", "とる")]


def entries(path=EDICT):
    """The edict lines of WORDS as (word, meaning): the meaning's senses
    joined by "; ", without the mark of a common word."""
    wanted = {"%s [%s]" % word: word for word in WORDS}
    found = {}
    with open(path, "rb") as edict:
        for raw in edict:
            line = raw.decode("euc_jp", errors="replace").rstrip("\n")
            head, _, rest = line.partition(" /")
            if head in wanted and wanted[head] not in found:
                senses = [s for s in rest.rstrip("/").split("/") if s and s != "(P)"]
                found[wanted[head]] = "; ".join(senses)
    return [("%s（%s）" % word, found[word]) for word in WORDS if word in found]


def main(executable, _fixtures, folder):
    pages = []
    for word, meaning in entries():
        pages += [word, meaning]
    with Session(executable, wm="openbox") as session:
        left, _ = cases_readable.open_book(session, cases_readable.write_book(session, pages))
        take(session, "edict-fitted.png", folder)
        # The leaf of 受ける: a meaning too long even at the smallest size.
        leaf = next(i for i, (word, _) in enumerate(entries()) if word.startswith("受ける"))
        for _ in range(leaf):
            session.keys(left, "ctrl+Right")
        session.settle()
        take(session, "edict-more.png", folder)
        session.keys(left, "Escape")
        session.wait_program_end()


if __name__ == "__main__":
    run(main, __doc__)
