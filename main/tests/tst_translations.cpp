// SPDX-License-Identifier: GPL-3.0-or-later
// The Punjabi translation is whole: every text of the window's sources has a finished
// translation, keeps the symbols, placeholders and mnemonic of its English text, and uses the
// glossary's terms.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

// "context\nsource" of each message of the .ts at path.
QMap<QString, Message> read_ts(const QString& path)
{
    QMap<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.insert(context + '\n' + source, {xml.readElementText(), type});
        }
    }
    return messages;
}

QString source_of(const QString& key)
{
    return key.section('\n', 1);
}

// The symbol a label opens with and its variation selector, with the blank after them: "🗑️ ".
QString leading_symbol(const QString& text)
{
    static const QRegularExpression symbol(
        QStringLiteral("^[^\\w\\s\"'%&(]+\\s"), QRegularExpression::UseUnicodePropertiesOption);
    return symbol.match(text).captured();
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The letter after a mnemonic's "&", lower case; empty without one.
QString mnemonic(const QString& text)
{
    return QRegularExpression(QStringLiteral("&(\\w)")).match(text).captured(1).toLower();
}

struct GlossaryTerm
{
    QString english;
    QRegularExpression pattern;
    QString held;
};

// The rows of the glossary's table: a cell is split at "|" that is not escaped.
QList<GlossaryTerm> read_glossary(const QString& path)
{
    QList<GlossaryTerm> terms;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return terms;
    const QRegularExpression separator(QStringLiteral("(?<!\\\\)\\|"));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split('\n')) {
        if (!line.startsWith(QLatin1String("| ")) || line.contains(QLatin1String("---")))
            continue;
        QStringList cells = line.split(separator);
        if (cells.size() < 6 || !cells[3].contains('`'))
            continue;
        for (QString& cell : cells)
            cell = cell.trimmed().remove('`').replace(QLatin1String("\\|"), QLatin1String("|"));
        terms.append({cells[1],
            QRegularExpression(cells[3],
                QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::UseUnicodePropertiesOption),
            cells[4]});
    }
    return terms;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    const QMap<QString, Message> committed = read_ts(QStringLiteral(TOLMERIN_PUNJABI_TS));

private slots:
    void the_translation_is_read() { QVERIFY2(committed.size() > 100, TOLMERIN_PUNJABI_TS); }

    void every_text_is_translated_and_finished()
    {
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            QVERIFY2(it->type.isEmpty(), qPrintable(it->type + ": " + source_of(it.key())));
            QVERIFY2(!it->translation.trimmed().isEmpty(), qPrintable(source_of(it.key())));
        }
    }

    // What lupdate finds in the sources today is all in the .ts, and nothing more.
    void the_translation_matches_the_sources()
    {
        const QString lupdate = QStringLiteral(TOLMERIN_LUPDATE);
        if (lupdate.isEmpty())
            QSKIP("lupdate is a program of the build host; the Linux builds compare the sources");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString fresh_ts = scratch.filePath(QStringLiteral("fresh.ts"));
        const QDir sources(QStringLiteral(TOLMERIN_MAIN_SOURCES));
        QStringList arguments {QStringLiteral("-silent")};
        for (const QString& name :
            sources.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}))
            arguments << sources.filePath(name);
        arguments << QStringLiteral("-ts") << fresh_ts;
        QProcess run;
        run.start(lupdate, arguments);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        const QMap<QString, Message> fresh = read_ts(fresh_ts);
        QVERIFY(!fresh.isEmpty());
        for (const QString& key : fresh.keys())
            QVERIFY2(committed.contains(key),
                qPrintable(
                    "not in the .ts (run the target translations-update): " + source_of(key)));
        for (const QString& key : committed.keys())
            QVERIFY2(
                fresh.contains(key), qPrintable("no longer in the sources: " + source_of(key)));
    }

    void symbols_placeholders_and_mnemonics_are_kept()
    {
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            const QString source = source_of(it.key());
            const QString& translation = it->translation;
            const QByteArray which = (source + " -> " + translation).toUtf8();
            // lupdate reads no \U escape: "\U0001F3A4 Start" would reach it as " Start".
            QVERIFY2(!source.startsWith(' '), which);
            QVERIFY2(leading_symbol(translation) == leading_symbol(source), which);
            QVERIFY2(placeholders(translation) == placeholders(source), which);
            QVERIFY2(mnemonic(translation) == mnemonic(source), which);
            QVERIFY2(translation.endsWith(QChar(0x2026)) == source.endsWith(QChar(0x2026)), which);
        }
    }

    // Leaves the symbols out of it: a label's words are in Gurmukhi.
    void the_translations_are_in_gurmukhi()
    {
        const QRegularExpression gurmukhi(QStringLiteral("[\\x{0A00}-\\x{0A7F}]"));
        for (auto it = committed.cbegin(); it != committed.cend(); ++it)
            QVERIFY2(gurmukhi.match(it->translation).hasMatch(), qPrintable(source_of(it.key())));
    }

    void the_glossary_terms_are_used()
    {
        const QList<GlossaryTerm> terms = read_glossary(QStringLiteral(TOLMERIN_GLOSSARY));
        QVERIFY(terms.size() > 30);
        for (const GlossaryTerm& term : terms) {
            QVERIFY2(term.pattern.isValid(), qPrintable(term.english));
            int used = 0;
            for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
                if (!term.pattern.match(source_of(it.key())).hasMatch())
                    continue;
                ++used;
                QVERIFY2(it->translation.contains(term.held),
                    qPrintable(
                        term.english + ": " + source_of(it.key()) + " -> " + it->translation));
            }
            QVERIFY2(used > 0, qPrintable("no text uses the term " + term.english));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
