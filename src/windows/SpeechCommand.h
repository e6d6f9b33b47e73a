#pragma once

#include <memory>
#include <string>

#include <QObject>

#include "speech/SpeechFailure.h"
#include "speech/SpeechSettings.h"

class Book;
class PageWindow;
class SpeechNotice;
class SpeechPlayer;
struct SpeechPlan;

// Hearing a page: F9 speaks the page that has the keyboard (the left page
// under the closed cover) in the language its script shows, and F9 again
// stops it; Shift+F9 switches speaking each new leaf in practice. Nothing
// of the synthesiser is loaded before the first page is spoken, and nothing
// here waits for it: failures come back as a line below the page.
class SpeechCommand : public QObject {
    Q_OBJECT
public:
    SpeechCommand(Book& book, PageWindow& left, PageWindow& right, std::u16string settingsFolder);
    ~SpeechCommand() override;

    // F9.
    void SpeakKeyboardPage();
    // Shift+F9.
    void SwitchPracticeSpeech();

    // Speaks a text as F9 speaks a page, stopping what is being said.
    void SpeakPage(const std::u16string& text);
    // What practice calls as it brings a new leaf: spoken only while
    // Shift+F9 has switched it on.
    void SpeakPracticeLeaf(const std::u16string& text);

    bool IsSpeaking() const;
    bool SpeaksInPractice() { return settings_.SpeakInPractice(); }

    // The line of the last failure or choice; null before the first.
    SpeechNotice* Notice() const { return notice_.get(); }

private:
    SpeechPlan Plan(const std::u16string& text) const;
    void Speak(const SpeechPlan& plan, PageWindow& page);
    void ShowFailure(SpeechFailure failure);
    void ShowNotice(const QString& text);
    PageWindow& KeyboardPage() const;
    std::u16string PageText(const PageWindow& page) const;
    bool BookHasKana() const;

    Book& book_;
    PageWindow& left_;
    PageWindow& right_;
    SpeechSettings settings_;
    PageWindow* noticePage_;
    std::unique_ptr<SpeechNotice> notice_;
    std::unique_ptr<SpeechPlayer> player_;  // made on the first page spoken
};
