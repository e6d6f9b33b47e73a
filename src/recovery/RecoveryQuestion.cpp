/*
 * Builds the recovery prompt from the book's last path component, the copy's local month, day,
 * hour and minute, and a sentence added only when the file changed since.
 */
#include "recovery/RecoveryQuestion.h"

#include <ctime>
#include <string>

namespace {

std::u16string Number(int value, int width)
{
    std::u16string text;
    for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
    while (static_cast<int>(text.size()) < width) text.insert(text.begin(), u'0');
    return text;
}

std::u16string FileNameOf(const std::u16string& bookName)
{
    // Only '/' separates, so a name without one is returned whole.
    const size_t slash = bookName.find_last_of(u'/');
    return slash == std::u16string::npos ? bookName : bookName.substr(slash + 1);
}

}  // namespace

std::u16string RecoveryQuestion(const std::u16string& bookName, int64_t takenAt, bool fileChanged)
{
    const std::time_t when = static_cast<std::time_t>(takenAt);
    std::tm local {};
    localtime_r(&when, &local);
    std::u16string text = u"「";
    text.append(FileNameOf(bookName)).append(u"」には保存されていない変更があります（");
    text.append(Number(local.tm_mon + 1, 1)).append(u"月").append(Number(local.tm_mday, 1)).append(u"日 ");
    text.append(Number(local.tm_hour, 2)).append(u":").append(Number(local.tm_min, 2)).append(u"）。");
    if (fileChanged) text += u"ファイルはその後に変更されています。";
    return text + u"復元しますか？";
}
