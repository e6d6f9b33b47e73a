#pragma once

class QCoreApplication;

// The interface speaks Japanese, Qt's own dialogs and buttons included: the
// file and colour dialogs, the message box buttons, the dates and sizes a
// file list shows.
class InterfaceLanguage {
public:
    // Must run before the first window is made, as widgets take their texts
    // when they are built. Returns false when Qt's Japanese translations are
    // not installed; Qt's texts then stay in English and nothing else fails.
    static bool Install(QCoreApplication& app);
};
