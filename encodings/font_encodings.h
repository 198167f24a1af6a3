// SPDX-License-Identifier: GPL-3.0-or-later
// Which legacy encoding a font's text is in, told by the font's family name as documents write it.
// Names match ignoring letter case, spaces, hyphens and underscores, after a PDF subset prefix
// ("CAAAAA+") and a style suffix ("-Regular", " Bold", "Italic", ...) are dropped. A family that
// names no legacy encoding is not legacy.
#pragma once

#include <QHash>
#include <QString>
#include <stdexcept>
#include <string_view>

namespace tolmerin {

class FontMapError : public std::runtime_error
{
public:
    explicit FontMapError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
};

// The user's font map: kUserFontMapName in the folder kUserFontMapFolder of the configuration
// folder, the same for the window and the command line.
inline constexpr char kUserFontMapFolder[] = "Tolmerin";
inline constexpr char kUserFontMapName[] = "font-map.txt";

class FontEncodings
{
public:
    // The families every build knows: the legacy encodings' own names and the families of the
    // dropdown that convert into a registered legacy encoding.
    FontEncodings();

    // Adds the lines of a font map, one "Family = EncodingName" a line, a "#" after the name
    // starting a comment; blank lines and lines starting with "#" are skipped. Only a regular file
    // is read. Throws FontMapError naming the file, and the line of a line that is malformed or
    // names an unregistered encoding, and adds nothing then.
    void add_map(const QString& path);
    // add_map of the user's font map, when there is one.
    void add_user_map();

    // The registered legacy encoding text set in family is in, or an empty view. A map line may
    // name a Unicode encoding to say that a family is not legacy.
    std::string_view legacy_encoding(const QString& family) const;

    // family as it is compared.
    static QString key_of(const QString& family);

private:
    QHash<QString, std::string_view> encodings_; // key_of(family) -> registered name
};

} // namespace tolmerin
