#include "app/SessionKeeper.h"

#include <QGuiApplication>
#include <QSessionManager>

SessionKeeper::SessionKeeper(Steps steps, QObject* parent) : QObject(parent), steps_(std::move(steps))
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    // Direct: the session manager waits on the answer inside these calls.
    connect(app, &QGuiApplication::commitDataRequest, this, &SessionKeeper::CommitData, Qt::DirectConnection);
    connect(app, &QGuiApplication::saveStateRequest, this, &SessionKeeper::SaveState, Qt::DirectConnection);
}

void SessionKeeper::CommitData(QSessionManager& manager)
{
    // Named here too: after a cancelled logout Qt may skip the save of state
    // at the next one, and would restart the program on no book.
    NameBook(manager);
    if (!manager.allowsInteraction()) {
        steps_.KeepCopy();
        return;
    }
    const bool goOn = steps_.AskToEnd();
    manager.release();
    if (!goOn) manager.cancel();
}

void SessionKeeper::SaveState(QSessionManager& manager)
{
    NameBook(manager);
    steps_.KeepCopy();
}

void SessionKeeper::NameBook(QSessionManager& manager)
{
    // Qt's own command carries the session's id; the book goes after "--",
    // so that no name of it is read as an option.
    QStringList restart = manager.restartCommand();
    const qsizetype ours = restart.indexOf(QStringLiteral("--"));
    if (ours >= 0) restart.resize(ours);
    restart << QStringLiteral("--") << steps_.BookName();
    manager.setRestartCommand(restart);
}
