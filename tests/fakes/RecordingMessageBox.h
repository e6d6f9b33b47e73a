/*
 * Lets a test script the user's answer to each message box, then check every text, style and
 * description that was shown, in order.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

// Answers boxes from a queue (OK when the queue is empty) and records them.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::u16string Text;
        int Style;
        std::u16string Description;
    };

    int Show(const std::u16string& text, int style) override
    {
        // A plain box goes through the described path with an empty description, so Boxes gets one
        // entry for each call of either kind.
        return ShowDescribed(text, style, {});
    }

    int ShowDescribed(const std::u16string& text, int style,
                      const std::u16string& description) override
    {
        Boxes.push_back({text, style, description});
        if (Answers.empty()) {
            return Ok;
        }
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<int> Answers;
    std::vector<Shown> Boxes;
};
