/*
 * Speaks page text through a player made on the first non-empty plan, and reports what happened as
 * a notice line below a page. Plan chooses the voices from the text's script, and looks through
 * the whole book for kana only when some part of the first choice gets the "cmn" voice.
 * KeyboardPage decides which page F9 and Shift+F9 speak for. noticePage_ is the shared state that
 * decides where the next notice appears: Speak and SwitchPracticeSpeech set it before showing
 * anything, and a failure reported later shows under whichever page set it last.
 */
#include "windows/SpeechCommand.h"

#include <QApplication>

#include "core/Book.h"
#include "speech/PulseSoundOutput.h"
#include "speech/SpeechLanguage.h"
#include "speech/SpeechPlayer.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"
#include "windows/SpeechNotice.h"

namespace {

QString FailureText(SpeechFailure failure)
{
    // SpeechFailure::None falls out of the switch and gives an empty text.
    switch (failure) {
    case SpeechFailure::None: break;
    case SpeechFailure::NoVoices:
        return QStringLiteral("読み上げられません: 音声データ (espeak-ng-data) がありません");
    case SpeechFailure::NoVoice:
        return QStringLiteral("この言語の音声がありません");
    case SpeechFailure::NoSoundServer:
        return QStringLiteral("読み上げられません: サウンドサーバーにつながりません");
    case SpeechFailure::SoundFailed:
        return QStringLiteral("読み上げが途中で止まりました: 音を出せません");
    }
    return {};
}

const QString Unreadable = QStringLiteral("この文字は読み上げられません");
const QString PracticeOn = QStringLiteral("練習で新しい頁を読み上げます (Shift+F9 で止める)");
const QString PracticeOff = QStringLiteral("練習で読み上げません");

}  // namespace

SpeechCommand::SpeechCommand(Book& book, PageWindow& left, PageWindow& right,
                             std::u16string settingsFolder)
    : book_(book), left_(left), right_(right), settings_(std::move(settingsFolder)),
      noticePage_(&left)
{
}

SpeechCommand::~SpeechCommand() = default;

bool SpeechCommand::IsSpeaking() const { return player_ && player_->IsSpeaking(); }

void SpeechCommand::SpeakKeyboardPage()
{
    // While speaking, F9 only stops the voice; it does not start the keyboard page again.
    if (IsSpeaking()) {
        player_->Stop();
        return;
    }
    PageWindow& page = KeyboardPage();
    Speak(Plan(PageText(page)), page);
}

void SpeechCommand::SpeakPage(const std::u16string& text)
{
    Speak(Plan(text), KeyboardPage());
}

SpeechPlan SpeechCommand::Plan(const std::u16string& text) const
{
    // Only Han without kana on the page asks about the rest of the book.
    SpeechPlan plan = ChooseSpeech(text, false);
    for (const SpeechPart& part : plan.Parts) {
        // One "cmn" part is enough to plan the whole text again with the book's kana taken into
        // account.
        if (part.Voice == "cmn") {
            return ChooseSpeech(text, BookHasKana());
        }
    }
    return plan;
}

void SpeechCommand::SpeakPracticeLeaf(const std::u16string& text)
{
    if (settings_.SpeakInPractice()) {
        SpeakPage(text);
    }
}

void SpeechCommand::SwitchPracticeSpeech()
{
    const bool speak = !settings_.SpeakInPractice();
    settings_.SetSpeakInPractice(speak);
    // The notice for the switch goes below the page that has the keyboard.
    noticePage_ = &KeyboardPage();
    ShowNotice(speak ? PracticeOn : PracticeOff);
}

void SpeechCommand::Speak(const SpeechPlan& plan, PageWindow& page)
{
    noticePage_ = &page;
    // The unreadable notice still shows when nothing at all can be spoken.
    if (plan.Unreadable) {
        ShowNotice(Unreadable);
    }
    // An empty plan returns before the player exists, so it loads nothing.
    if (plan.Parts.empty()) {
        return;
    }
    if (!player_) {
        player_ = std::make_unique<SpeechPlayer>(
            [] { return std::make_unique<PulseSoundOutput>(); },
            [this](SpeechFailure failure) {
                // The failure is queued, so ShowFailure runs later from this object's event loop
                // and not inside the player's call.
                QMetaObject::invokeMethod(
                    this, [this, failure] { ShowFailure(failure); }, Qt::QueuedConnection);
            });
    }
    player_->Speak(plan);
}

void SpeechCommand::ShowFailure(SpeechFailure failure)
{
    ShowNotice(FailureText(failure));
}

void SpeechCommand::ShowNotice(const QString& text)
{
    // The notice window is made on the first notice and then reused.
    if (!notice_) {
        notice_ = std::make_unique<SpeechNotice>();
    }
    notice_->ShowBelow(*noticePage_, text);
}

PageWindow& SpeechCommand::KeyboardPage() const
{
    // The right page only while it is up and has the keyboard; the closed
    // book is its left window.
    if (right_.isVisible() && (right_.isActiveWindow() || right_.txtMain->hasFocus())) {
        return right_;
    }
    return left_;
}

std::u16string SpeechCommand::PageText(const PageWindow& page) const
{
    // A live page may hold typing its slot does not have yet.
    if (page.IsPageLive()) {
        // A page that is not live is read from the store at the page it shows.
        return page.txtMain->PageText();
    }
    return std::u16string(book_.Store.PageText(page.ShownPage()));
}

bool SpeechCommand::BookHasKana() const
{
    const PageStore& store = book_.Store;
    // Pages are numbered from 1 to PageCount, and the loop stops at the first page with kana;
    // after that come the text boxes, whose typing may not be stored yet.
    for (int page = 1; page <= store.PageCount; ++page) {
        if (HasKana(store.PageText(page))) {
            return true;
        }
    }
    return HasKana(left_.txtMain->PageText()) || HasKana(right_.txtMain->PageText());
}
