#include "windows/FontFinder.h"

#include <QFontDatabase>

#include <algorithm>

#include "core/FontRecord.h"

namespace {

const QString Sans = QStringLiteral("Noto Sans CJK JP");
const QString Serif = QStringLiteral("Noto Serif CJK JP");

// Any of the marks anywhere in the name, in any case, makes it serif; every other name counts as
// sans.
bool IsSerifName(const QString& name)
{
    static const char16_t* const marks[] = {u"明朝", u"Mincho", u"楷書", u"教科書", u"行書"};
    for (const char16_t* mark : marks) {
        if (name.contains(QString::fromUtf16(mark), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The interface speaks Japanese: of the families a cut name may stand for,
// the Japanese one is the one its user chose ("Noto Serif CJK JP" before
// "Noto Serif CJK HK").
const QStringList InterfaceLanguageMarks{QStringLiteral("JP"), QStringLiteral("J"),
                                         QStringLiteral("Japanese")};

// Only the words after the cut count, so a mark inside the prefix itself does not. For "Noto Serif
// CJK" cut from "Noto Serif CJK JP", the rest " JP" splits to ["JP"], which is marked.
bool HasLanguageMark(const QString& family, qsizetype cutLength)
{
    const QStringList words = family.mid(cutLength).split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [](const QString& word) {
        return InterfaceLanguageMarks.contains(word, Qt::CaseInsensitive);
    });
}

// The listed names must match whole, in any case; the HG test is a case-sensitive prefix, in ASCII
// or full-width letters.
bool IsWindowsJapaneseName(const QString& name)
{
    // The families every Japanese Windows installation has, under their
    // Japanese and their English names, and the HG families of office suites.
    static const char16_t* const names[] = {
        u"ＭＳ Ｐゴシック", u"ＭＳ ゴシック", u"ＭＳ Ｐ明朝", u"ＭＳ 明朝", u"ＭＳ ＵＩ Ｇｏｔｈｉｃ",
        u"MS PGothic", u"MS Gothic", u"MS PMincho", u"MS Mincho", u"MS UI Gothic",
        u"メイリオ", u"Meiryo", u"Meiryo UI", u"游ゴシック", u"Yu Gothic", u"游明朝", u"Yu Mincho",
    };
    for (const char16_t* known : names) {
        if (name.compare(QString::fromUtf16(known), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return name.startsWith(u"HG") || name.startsWith(u"ＨＧ");
}

}  // namespace

FontFinder::FontFinder() = default;

QString FontFinder::JapaneseSans() { return Sans; }

// The fields are mutable so that const lookups can fill the cache once per finder. `familySet_`
// holds case-folded copies for comparing, while `families_` keeps the spelling handed back to
// callers.
void FontFinder::LoadFamilies() const
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    families_ = QFontDatabase::families();
    for (const QString& family : families_) {
        familySet_.insert(family.toCaseFolded());
    }
}

QString FontFinder::Trimmed(const std::u16string& name)
{
    QString text = QString::fromStdU16String(name);
    // NULs become blanks so that `trimmed()` strips padding of either kind; a NUL inside the name
    // stays as a blank.
    text.replace(QChar(u'\0'), QChar(u' '));
    return text.trimmed();
}

QString FontFinder::Family(const QString& trimmedName) const
{
    // The Japanese families come with the program's setup; should one be
    // missing, the fallbacks of the font still find a Japanese font.
    if (IsWindowsJapaneseName(trimmedName)) {
        // These names never reach the database, so serif or sans is judged by the marks alone.
        return IsSerifName(trimmedName) ? Serif : Sans;
    }
    LoadFamilies();
    if (familySet_.contains(trimmedName.toCaseFolded())) {
        return trimmedName;
    }
    // A long family name reaches us cut to the fixed form's 15 characters.
    if (trimmedName.size() >= static_cast<qsizetype>(FixedFontNameLength) - 1) {
        const QString whole = FamilyStartingWith(trimmedName);
        if (!whole.isEmpty()) {
            return whole;
        }
    }
    // An unknown serif name becomes the serif family only when that is installed; otherwise the
    // name goes on as it is, and the sans fallback still covers Japanese text.
    return IsSerifName(trimmedName) ? Installed(Serif, trimmedName) : trimmedName;
}

QStringList FontFinder::WithFallbacks(const QString& family) const
{
    QStringList list{family};
    // The sans family is not listed twice when it is already the family.
    if (family != Sans) {
        list.append(Sans);
    }
    return list;
}

void FontFinder::ApplyFamily(QFont& font, const QString& trimmedName) const
{
    const QString family = Family(trimmedName);
    font.setFamilies(WithFallbacks(family));
    // The face is pinned only when the name was replaced by one of the two families. "ＭＳ 明朝"
    // becomes the serif family, so it gets "Regular". A stored "Noto Sans CJK JP" equals its
    // family, so its style name is cleared.
    const bool standIn = family != trimmedName && (family == Sans || family == Serif);
    font.setStyleName(standIn ? QStringLiteral("Regular") : QString());
}

QString FontFinder::Installed(const QString& family, const QString& otherwise) const
{
    LoadFamilies();
    return familySet_.contains(family.toCaseFolded()) ? family : otherwise;
}

QString FontFinder::FamilyStartingWith(const QString& prefix) const
{
    LoadFamilies();
    return FamilyCutTo(prefix, families_);
}

// Among families starting with "Noto Serif CJK", the unmarked "Noto Serif CJK HK" loses to "Noto
// Serif CJK JP", and that loses to no longer marked name. An unmarked family never replaces a
// marked one.
QString FontFinder::FamilyCutTo(const QString& prefix, const QStringList& families)
{
    QString best;
    bool bestMarked = false;
    for (const QString& family : families) {
        if (!family.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        const bool marked = HasLanguageMark(family, prefix.size());
        // Ties in length go to the smaller string by QString's comparison of UTF-16 units.
        const bool better = best.isEmpty() || (marked && !bestMarked)
                            || (marked == bestMarked && (family.size() < best.size()
                                                         || (family.size() == best.size() && family < best)));
        if (better) {
            best = family;
            bestMarked = marked;
        }
    }
    return best;
}

// Follows `Family`'s checks but never substitutes: Windows Japanese names, short names, installed
// names and names with no longer match all come back unchanged.
QString FontFinder::WholeName(const QString& trimmedName) const
{
    if (IsWindowsJapaneseName(trimmedName)
        || trimmedName.size() < static_cast<qsizetype>(FixedFontNameLength) - 1) {
        return trimmedName;
    }
    LoadFamilies();
    if (familySet_.contains(trimmedName.toCaseFolded())) {
        return trimmedName;
    }
    const QString whole = FamilyStartingWith(trimmedName);
    return whole.isEmpty() ? trimmedName : whole;
}
