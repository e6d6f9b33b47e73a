/*
 * Checks how the page text boxes handle an input method's composition. Compose sends one
 * QInputMethodEvent carrying a shown (preedit) text and an optional committed text, and the
 * fixture counts each request to reset the input method through a hook installed on both text
 * boxes. The tests check that a composition ending with nothing committed is reset once and leaves
 * the page text as it was, and that focus moves and closing the book reset only when no
 * composition is shown. They also check that composed text draws differently from committed text
 * at sizes from 9 to 300 points.
 */
#include "WindowFixture.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace {

class CompositionTest : public WindowFixture {
protected:
    void SetUp() override
    {
        ShowTenPagesAtFive();
        // The hook counts resets in place of reaching an input method, so the tests can tell how
        // many the box asked for.
        left.txtMain->SetInputMethodReset([this] { ++resets; });
        right.txtMain->SetInputMethodReset([this] { ++resets; });
    }

    // As ibus sends it: the composed text underlined, the cursor after it.
    static void Compose(QWidget* box, const QString& preedit, const QString& commit = {})
    {
        QList<QInputMethodEvent::Attribute> attributes;
        // An empty preedit sends no attributes, which is how a composition ends or is withdrawn.
        if (!preedit.isEmpty()) {
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            attributes.append({QInputMethodEvent::TextFormat, 0,
                               static_cast<int>(preedit.size()), underlined});
            // The cursor sits after the composed text; a nonzero length makes it visible.
            attributes.append({QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1,
                               QVariant()});
        }
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(commit);
        QCoreApplication::sendEvent(box, &event);
    }

    int resets = 0;
};

TEST_F(CompositionTest, ACompositionEndingWithNothingCommittedIsForgotten)
{
    struct Step {
        const char16_t* preedit;
        const char16_t* commit;
    };
    struct Case {
        std::vector<Step> steps;
        int resets;
        const char16_t* page;
    };
    // Each case lists its steps, the resets expected and page 5's text afterwards; for example "か"
    // shown then withdrawn with no commit gives one reset and the page stays "p5", while a commit
    // of "か" lands at the caret before "p5".
    const Case cases[] = {
        {{{u"か", u""}, {u"", u""}}, 1, u"p5"},                     // cancelled
        {{{u"k", u""}, {u"か", u""}, {u"k", u""}, {u"", u""}}, 1, u"p5"},  // taken back
        {{{u"か", u""}, {u"", u"か"}}, 0, u"かp5"},                // committed
        {{{u"りんご", u""}, {u"", u"林"}, {u"", u""}}, 0, u"林p5"},  // hidden after its commit
        {{{u"", u"a"}, {u"", u""}}, 0, u"ap5"},                     // no composition at all
    };
    for (const Case& c : cases) {
        // Page 5 is reset and shown again before each case, so no text or composition carries
        // over.
        book.Store.PageText(5) = u"p5";
        book.Display.ShowPages();
        resets = 0;
        for (const Step& step : c.steps) {
            Compose(left.txtMain, QString::fromUtf16(step.preedit),
                    QString::fromUtf16(step.commit));
        }
        EXPECT_EQ(resets, c.resets) << QString::fromUtf16(c.page).toStdString();
        EXPECT_EQ(book.Store.PageText(5), c.page);
        EXPECT_FALSE(left.txtMain->IsComposing());
    }
}

TEST_F(CompositionTest, TheProgramsOwnFocusMovesForgetACancelledComposition)
{
    QApplication::setActiveWindow(&left);
    left.txtMain->setFocus();
    // The program's own focus move away from the text box counts as one reset.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(left.txtMain, &tab);
    EXPECT_EQ(resets, 1);

    // A composition on screen is the user's text: closing the book leaves
    // it to the input method to commit.
    QApplication::setActiveWindow(&right);
    right.txtMain->setFocus();
    Compose(right.txtMain, QStringLiteral("か"));
    // With "か" still shown in the right page, closing the book must not reset.
    resets = 0;
    left.CloseBook();
    EXPECT_EQ(resets, 0);

    // Nothing shown in the page: closing forgets what the input method kept.
    Compose(right.txtMain, QString(), QStringLiteral("か"));
    OpenBook();
    QApplication::setActiveWindow(&left);
    left.txtMain->setFocus();
    left.CloseBook();
    EXPECT_EQ(resets, 1);
}

TEST_F(CompositionTest, ComposedTextStandsApartFromCommittedTextAtEverySize)
{
    for (const int16_t points : {9, 26, 72, 300}) {
        book.Store.PageText(5) = u"";
        book.Display.ShowPages();
        left.SetFontSize(points);
        // The page is flushed at its new size before composing, so both pictures are taken at that
        // size.
        left.FlushPage();
        Compose(left.txtMain, QStringLiteral("あ"));
        const QImage composing = left.txtMain->grab().toImage();
        Compose(left.txtMain, QString(), QStringLiteral("あ"));
        const QImage committed = left.txtMain->grab().toImage();
        // Only a difference is required, not any particular look.
        EXPECT_TRUE(composing != committed) << points << " points";
    }
}

}  // namespace
