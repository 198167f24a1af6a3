// SPDX-License-Identifier: GPL-3.0-or-later
// Exported Word documents read back: their runs, faces and sizes in process everywhere; and by
// other programs where they run: Python's zipfile and XML parser check the package, LibreOffice
// opens it and must find the text, the face and the size.
#include "window_probe.h"
#include "word_runs.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <docx_writer.h>

using namespace tolmerin;

namespace {

// Exports text through the window with the dropdown at label.
void export_through_window(const QString& label, const QString& source, const QString& path)
{
    WindowProbe window;
    window.dialogs->save_answer = path;
    window.dropdown->setCurrentText(label);
    window.source->setPlainText(source);
    window.app.update_conversion();
    window.click("export");
    QVERIFY2(window.dialogs->errors.isEmpty(), qPrintable(window.dialogs->errors.join('\n')));
}

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return "FAILED: " + QString::fromUtf8(process.readAll());
    return QString::fromUtf8(process.readAll());
}

// The package's part names, when every part parses as XML and the zip's checksums hold.
QString parts_read_by_python(const QString& path)
{
    return run("python3",
        {"-c",
            "import sys, zipfile, xml.dom.minidom\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "assert z.testzip() is None\n"
            "for name in z.namelist(): xml.dom.minidom.parseString(z.read(name))\n"
            "print(' '.join(sorted(z.namelist())))\n",
            path});
}

// The document as LibreOffice's flat OpenDocument text.
QString opened_by_libreoffice(const QString& path, const QTemporaryDir& work)
{
    const QString log = run("soffice",
        {"--headless", "-env:UserInstallation=file://" + work.filePath("profile"), "--convert-to",
            "fodt", "--outdir", work.path(), path});
    QFile converted(work.filePath(QFileInfo(path).completeBaseName() + ".fodt"));
    if (!converted.open(QIODevice::ReadOnly))
        return "FAILED: " + log;
    return QString::fromUtf8(converted.readAll());
}

// python3 and LibreOffice are the host's: a Windows build under Wine cannot start them, so there
// the document is read in process only.
#ifdef Q_OS_WIN
constexpr bool kReadersRunHere = false;
#else
constexpr bool kReadersRunHere = true;
#endif
const char* const kNoReaders = "needs the host's python3 and LibreOffice to read the document: a "
                               "Windows build under Wine cannot start them";

} // namespace

class TestDocxExport : public QObject
{
    Q_OBJECT

private slots:
    void opens_in_a_word_processor_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("shown");
        // The two lines typed, a paragraph each.
        QTest::newRow("Asees") << "Asees"
                               << "Asees"
                               << "feskp\nfgqEth";
        QTest::newRow("Gurmukhi (Unicode)")
            << "Gurmukhi (Unicode)"
            << "Raavi"
            << QStringLiteral(
                   "\u0A15\u0A3F\u0A24\u0A3E\u0A2C\n\u0A2A\u0A4D\u0A30\u0A3F\u0A25\u0A35\u0A40");
    }
    void opens_in_a_word_processor()
    {
        QFETCH(QString, label);
        QFETCH(QString, face);
        QFETCH(QString, shown);
        const QTemporaryDir work;
        const QString path = work.filePath("punjabi_text.docx");
        export_through_window(label,
            QStringLiteral(
                "\u0A15\u0A3F\u0A24\u0A3E\u0A2C\n\u0A2A\u0A4D\u0A30\u0A3F\u0A25\u0A35\u0A40"),
            path);
        const QList<WordRun> runs = word_runs_in_file(path);
        QCOMPARE(faces_and_texts(runs),
            (QStringList {
                face + "|" + shown.section('\n', 0, 0), face + "|" + shown.section('\n', 1)}));
        QCOMPARE(runs.value(0).size + " " + runs.value(0).size_cs, QStringLiteral("26 26"));
        if (!kReadersRunHere)
            QSKIP(kNoReaders);

        QCOMPARE(parts_read_by_python(path).trimmed(),
            QStringLiteral("[Content_Types].xml _rels/.rels docProps/app.xml docProps/core.xml "
                           "word/_rels/document.xml.rels word/document.xml word/styles.xml"));

        const QString document = opened_by_libreoffice(path, work);
        QVERIFY2(!document.startsWith("FAILED"), qPrintable(document));
        QVERIFY(document.contains(">" + shown.section('\n', 0, 0) + "<"));
        QVERIFY(document.contains(">" + shown.section('\n', 1) + "<"));
        QVERIFY(document.contains("svg:font-family=\"" + face + "\""));
        const QRegularExpression run_style("style:font-name=\"" + face
            + "\" fo:font-size=\"13pt\".*style:font-size-complex=\"13pt\"");
        QVERIFY(run_style.match(document).hasMatch());
    }

    void each_line_is_a_paragraph_and_unholdable_characters_are_dropped()
    {
        const QTemporaryDir work;
        const QString path = work.filePath("odd.docx");
        QString text = QStringLiteral("one\ntwo\x01three");
        text += QChar(0xD800); // a lone surrogate
        text += QStringLiteral("\tfour\n\nfive");
        save_docx(path, text, RunStyle {"Joy", 26});
        QCOMPARE(faces_and_texts(word_runs_in_file(path)),
            (QStringList {"Joy|one", "Joy|twothree\tfour", "Joy|five"}));
        if (!kReadersRunHere)
            QSKIP(kNoReaders);
        QVERIFY(!parts_read_by_python(path).startsWith("FAILED"));
        const QString document = opened_by_libreoffice(path, work);
        const QRegularExpression paragraphs(
            ">one</text:span></text:p>\\s*<text:p [^>]*><text:span [^>]*>twothree<text:tab/>four"
            "</text:span></text:p>\\s*<text:p [^>]*/>\\s*<text:p [^>]*><text:span [^>]*>five<");
        QVERIFY2(paragraphs.match(document).hasMatch(), qPrintable(document));
    }

    void each_run_keeps_its_own_face()
    {
        const QTemporaryDir work;
        const QString path = work.filePath("runs.docx");
        save_docx(path,
            {DocxRun {"Office", RunStyle {"Arial", 26}},
                DocxRun {" dÌqr", RunStyle {"AnmolLipi", 26}}});
        QCOMPARE(faces_and_texts(word_runs_in_file(path)),
            QStringList({"Arial|Office", "AnmolLipi| dÌqr"}));
        if (!kReadersRunHere)
            QSKIP(kNoReaders);
        QVERIFY(!parts_read_by_python(path).startsWith("FAILED"));
        const QString document = opened_by_libreoffice(path, work);
        const QRegularExpression runs(
            ">Office</text:span><text:span text:style-name=\"(\\w+)\"> dÌqr</text:span>");
        const QRegularExpressionMatch match = runs.match(document);
        QVERIFY2(match.hasMatch(), qPrintable(document));
        const QRegularExpression anmol_style("style:name=\"" + match.captured(1)
            + "\"[^>]*>\\s*<style:text-properties style:font-name=\"AnmolLipi\"");
        QVERIFY2(anmol_style.match(document).hasMatch(), qPrintable(document));
        QVERIFY(document.contains("svg:font-family=\"Arial\""));
    }
};

QTEST_MAIN(TestDocxExport)
#include "tst_docx_export.moc"
