#pragma once

#include <functional>

#include <QObject>

class QSessionManager;

// The desktop session's requests at logout. With the user at hand the book
// asks the End command's question (Cancel cancels the logout); without, it
// keeps a recovery copy. The restart command names the book, so that the
// next login opens it again.
class SessionKeeper : public QObject {
    Q_OBJECT
public:
    struct Steps {
        // Asks about unsaved changes; false when the user cancelled or the
        // save they asked for failed.
        std::function<bool()> AskToEnd;
        std::function<void()> KeepCopy;
        std::function<QString()> BookName;
    };

    explicit SessionKeeper(Steps steps, QObject* parent = nullptr);

private:
    void CommitData(QSessionManager& manager);
    void SaveState(QSessionManager& manager);
    void NameBook(QSessionManager& manager);

    Steps steps_;
};
