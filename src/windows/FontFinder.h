#pragma once

#include <string>

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>

// Finds an installed family for a font name as books and settings store it
// (the 15-character fixed form with its filling blanks, or any length).
// Names of fonts that come with Japanese Windows map to an installed
// Japanese font, so Japanese text keeps a chosen look here.
class FontFinder {
public:
    FontFinder();

    // The Japanese font that stands in for the Gothic fonts of Windows.
    static QString JapaneseSans();

    // The name without its filling blanks and NULs; empty when nothing is left.
    static QString Trimmed(const std::u16string& name);

    // The family to ask for; the name itself when nothing better is known.
    QString Family(const QString& trimmedName) const;

    // The installed family a name cut to the fixed form's 15 characters was
    // cut from, as the user chose it; any other name as it is.
    QString WholeName(const QString& trimmedName) const;

    // Of `families`, the one a name cut to `prefix` stands for: one in the
    // interface's language first, then the shortest. Empty when none starts so.
    static QString FamilyCutTo(const QString& prefix, const QStringList& families);

    // Families to fall back on for characters the family lacks.
    QStringList WithFallbacks(const QString& family) const;

    // Gives `font` the family for a stored name and its fallbacks. A Japanese
    // font standing in for one of Windows is drawn from its regular face in
    // every weight, as Windows thickens its one-weight Japanese fonts for
    // bold; it also spares loading a second face of several megabytes.
    void ApplyFamily(QFont& font, const QString& trimmedName) const;

private:
    QString Installed(const QString& family, const QString& otherwise) const;
    QString FamilyStartingWith(const QString& prefix) const;
    // Reading the font database costs more than the rest of the start, so it
    // waits until a name not of Japanese Windows needs it.
    void LoadFamilies() const;

    mutable bool loaded_ = false;
    mutable QStringList families_;
    mutable QSet<QString> familySet_;
};
