#pragma once

#include <string>
#include <vector>

#include "platform/CommonDialog.h"
#include "platform/RunError.h"

// Answers the file dialogs with ChosenFileName, or as Cancel when Cancel is
// set; records which dialogs were shown and with which settings.
class FakeCommonDialog : public CommonDialog {
public:
    void ShowOpen() override { Answer("open"); }
    void ShowSave() override { Answer("save"); }
    void ShowFont() override { Answer("font"); }
    void ShowColor() override { Answer("color"); }

    bool Cancel = false;
    std::u16string ChosenFileName;
    std::vector<std::string> Shown;

private:
    void Answer(const char* which)
    {
        Shown.push_back(which);
        if (Cancel && CancelError) {
            throw RunError(ErrorNumber::DialogCancelled);
        }
        if (!Cancel) {
            FileName = ChosenFileName;
        }
    }
};
