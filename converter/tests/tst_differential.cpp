// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against the plain reference converter: random texts of four kinds over every ordered
// pair of registered encodings must give the same text and the same origins. The number of texts
// per row is TOLMERIN_DIFFERENTIAL_TEXTS (default 40); the long run sets it far higher.
#include "compositions.h"
#include "mapper.h"
#include "punjabi_font_converter.h"
#include "random_text.h"
#include "reference_converter.h"
#include "registry.h"
#include "string_conversion.h"

#include <QtTest>

using namespace tolmerin;

Q_DECLARE_METATYPE(tolmerin::RandomTextKind)

namespace {

int texts_per_row()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TOLMERIN_DIFFERENTIAL_TEXTS", &ok);
    return ok && count > 0 ? count : 40;
}

QString code_points(std::u32string_view text)
{
    QStringList hex;
    for (char32_t c : text)
        hex << QString::number(std::uint32_t(c), 16).toUpper();
    return hex.join(' ');
}

// Mostly short texts, where the tables' corners lie; now and then a long one.
std::size_t random_length(std::mt19937& random)
{
    if (std::uniform_int_distribution<int>(0, 19)(random) == 0)
        return std::uniform_int_distribution<std::size_t>(0, 3000)(random);
    return std::uniform_int_distribution<std::size_t>(0, 40)(random);
}

// Random text in the source encoding: Gurmukhi words are written in it first.
std::u32string random_source_text(std::mt19937& random, RandomTextKind kind, const char* from)
{
    const std::size_t length = random_length(random);
    const std::u32string text
        = random_text(random, kind, find_font_config(from)->characterCodes, length);
    if (kind != RandomTextKind::GurmukhiWords)
        return text;
    return reference::convert_font(text, kUnicodeEncoding, from).text;
}

} // namespace

class TestDifferential : public QObject
{
    Q_OBJECT

private slots:
    void engine_equals_reference_data()
    {
        QTest::addColumn<RandomTextKind>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const std::pair<RandomTextKind, const char*> kinds[] = {
            {RandomTextKind::GurmukhiWords, "words"},
            {RandomTextKind::EncodingCharacters, "characters"},
            {RandomTextKind::TableCodePoints, "code-points"},
            {RandomTextKind::Latin1, "latin1"},
        };
        for (const RegisteredFont& from : fontConvertorConfigs) {
            for (const RegisteredFont& to : fontConvertorConfigs) {
                for (const auto& [kind, kind_name] : kinds) {
                    const QString source
                        = QString::fromUtf8(from.name.data(), int(from.name.size()));
                    const QString target = QString::fromUtf8(to.name.data(), int(to.name.size()));
                    QTest::addRow("%s>%s:%s", qPrintable(source), qPrintable(target), kind_name)
                        << kind << source << target;
                }
            }
        }
    }
    void engine_equals_reference()
    {
        QFETCH(RandomTextKind, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const std::string source = from.toStdString();
        const std::string target = to.toStdString();
        const MapperConfig engine = get_mapper(
            *find_font_config(target), *find_font_config(source), compositions, moveAcrossChaSet);
        const reference::MapperConfig plain = reference::get_mapper(target, source);
        std::mt19937 random(std::uint32_t(qHash(QString(QTest::currentDataTag()))));

        const int count = texts_per_row();
        for (int i = 0; i < count; ++i) {
            const std::u32string text = random_source_text(random, kind, source.c_str());
            const reference::Converted expected
                = reference::convert_string_using_mapper(plain, text);
            std::vector<std::size_t> origins;
            const std::u32string converted = i == 0
                ? PunjabiFontConverter().convert_font(text, source, target, origins)
                : convert_string_using_mapper(engine, text, origins);
            const auto failure = [&](const char* what) {
                return QString(what) + " for input " + code_points(text) + "\n  engine    "
                    + code_points(converted) + "\n  reference " + code_points(expected.text);
            };
            if (converted != expected.text)
                QFAIL(qPrintable(failure("texts differ")));
            if (origins != expected.origins)
                QFAIL(qPrintable(failure("origins differ")));
            if (convert_string_using_mapper(engine, text) != expected.text)
                QFAIL(qPrintable(failure("without origins, texts differ")));
        }
    }
};

QTEST_APPLESS_MAIN(TestDifferential)
#include "tst_differential.moc"
