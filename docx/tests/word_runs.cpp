// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_runs.h"

#include <QMap>
#include <QXmlStreamReader>
#include <docx_package.h>

namespace {

QString value_of(const QXmlStreamReader& reader, const char* name)
{
    return reader.attributes()
        .value(QLatin1String("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
            QLatin1String(name))
        .toString();
}

} // namespace

QList<WordRun> word_runs(const QByteArray& part)
{
    QList<WordRun> runs;
    QList<int> open_paragraphs;
    int paragraphs = 0;
    bool in_run = false;
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement()) {
            if (name == QLatin1String("p")) {
                open_paragraphs << paragraphs++;
            } else if (name == QLatin1String("r") && !open_paragraphs.isEmpty()) {
                in_run = true;
                runs << WordRun {open_paragraphs.last(), {}, {}, false, false, {}, {}};
            } else if (!in_run) {
                continue;
            } else if (name == QLatin1String("t") || name == QLatin1String("delText")) {
                runs.last().text += reader.readElementText();
            } else if (name == QLatin1String("tab")) {
                runs.last().text += '\t';
            } else if (name == QLatin1String("br") || name == QLatin1String("cr")) {
                runs.last().text += '\n';
            } else if (name == QLatin1String("rFonts")) {
                for (const char* attribute : {"ascii", "hAnsi", "eastAsia", "cs"})
                    runs.last().fonts << value_of(reader, attribute);
            } else if (name == QLatin1String("b") || name == QLatin1String("bCs")) {
                (name == QLatin1String("b") ? runs.last().bold : runs.last().bold_cs)
                    = value_of(reader, "val") != QLatin1String("0");
            } else if (name == QLatin1String("sz")) {
                runs.last().size = value_of(reader, "val");
            } else if (name == QLatin1String("szCs")) {
                runs.last().size_cs = value_of(reader, "val");
            }
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("r"))
                in_run = false;
            else if (name == QLatin1String("p"))
                open_paragraphs.removeLast();
        }
    }
    if (reader.hasError()) {
        qWarning("the part does not parse: %s", qPrintable(reader.errorString()));
        return {};
    }
    return runs;
}

QList<WordRun> word_runs_in_file(const QString& path, const QString& part)
{
    try {
        const tolmerin::DocxPackage package = tolmerin::DocxPackage::read(path);
        const tolmerin::PackagePart* found = package.find(part);
        if (found != nullptr)
            return word_runs(found->data);
        qWarning("%s has no part %s", qPrintable(path), qPrintable(part));
    } catch (const tolmerin::DocxError& error) {
        qWarning("%s", error.what());
    }
    return {};
}

QStringList paragraph_texts(const QList<WordRun>& runs)
{
    QMap<int, QString> texts;
    for (const WordRun& run : runs)
        texts[run.paragraph] += run.text;
    return texts.values();
}

QList<WordRun> runs_with(const QList<WordRun>& runs, const QString& text)
{
    QList<WordRun> found;
    for (const WordRun& run : runs) {
        if (run.text == text)
            found << run;
    }
    return found;
}

QStringList faces_and_texts(const QList<WordRun>& runs)
{
    QStringList described;
    for (const WordRun& run : runs) {
        const bool one_face = run.fonts.size() == 4 && run.fonts.count(run.fonts.first()) == 4;
        described << (one_face ? run.fonts.first() : run.fonts.join(',')) + '|' + run.text;
    }
    return described;
}
