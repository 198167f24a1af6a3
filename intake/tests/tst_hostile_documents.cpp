// SPDX-License-Identifier: GPL-3.0-or-later
// Files made to hurt a reader: headers that claim more pixels or pages than it takes, special
// files, damaged PDFs, Word archives that are ambiguous or bombs, and names with line breaks.
// Each fails at once with one line that says what failed, names the file and gives the reason.
#include "document_reader.h"
#include "read_error.h"

#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

// How a row's file comes to be, in a fresh folder, under the row's name.
enum class Making
{
    Fixture, // the fixture of that name
    Pipe, // a named pipe nobody writes
    Directory,
    DevZero, // a link to /dev/zero
    Copy, // a fixture copied under the row's name
};

// The file of the row.
QString make(Making making, const QString& name, const QString& source, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(name);
    switch (making) {
    case Making::Fixture:
        return fixture(name);
    case Making::Pipe:
        if (QProcess::execute(QStringLiteral("mkfifo"), {path}) != 0)
            qFatal("cannot make a pipe");
        break;
    case Making::Directory:
        QDir(folder.path()).mkdir(name);
        break;
    case Making::DevZero:
        QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case Making::Copy:
        QFile::copy(fixture(source), path);
        break;
    }
    return path;
}

// Why the row's file cannot exist on this system; empty where it can.
const char* why_it_cannot_be_made(Making making, const QString& name)
{
#ifdef Q_OS_WIN
    if (making == Making::Pipe)
        return "Windows has no named pipes among its files";
    if (making == Making::DevZero)
        return "Windows has no devices among its files, so no link to /dev/zero";
    for (const QChar c : name)
        if (c < QChar(0x20) || c == '"' || c == '\\')
            return "Windows forbids control characters, quotes and backslashes in file names";
#else
    Q_UNUSED(making)
    Q_UNUSED(name)
#endif
    return "";
}

} // namespace

Q_DECLARE_METATYPE(Making)

class TestHostileDocuments : public QObject
{
    Q_OBJECT

private slots:
    void each_fails_at_once_with_one_line_data()
    {
        QTest::addColumn<Making>("making");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        struct Row
        {
            const char* row;
            Making making;
            const char* name;
            const char* message;
            const char* source = ""; // of a copy
        };
        // clang-format off
        static const Row rows[] = {
            {"png-100000-square",  Making::Fixture,     "huge.png",             "cannot read the image \"huge.png\": one side has 100000 pixels, more than 20000"},
            {"png-225-megapixels", Making::Fixture,     "many-pixels.png",      "cannot read the image \"many-pixels.png\": it has 15000 \u00D7 15000 pixels, more than 72 megapixels"},
            {"png-30000-wide",     Making::Fixture,     "wide.png",             "cannot read the image \"wide.png\": one side has 30000 pixels, more than 20000"},
            {"tiff-100000-square", Making::Fixture,     "huge.tif",             "cannot read the image \"huge.tif\": page 1 is too large: one side has 100000 pixels, more than 20000"},
            {"tiff-cut-short",     Making::Fixture,     "damaged.tif",          "cannot read the image \"damaged.tif\": the file is damaged after page 1: Error fetching directory count"},
            {"pdf-1001-pages",     Making::Fixture,     "empty-1001-pages.pdf", "cannot recognize \"empty-1001-pages.pdf\": it has 1001 pages, more than the 1000 read by OCR at once"},
            {"pdf-200-inch-page",  Making::Fixture,     "huge-page.pdf",        "Poppler cannot render \"huge-page.pdf\": page 1 is too large: one side has 70000 pixels, more than 20000"},
            {"pdf-absurd-page",    Making::Fixture,     "absurd-page.pdf",      "Poppler cannot render \"absurd-page.pdf\": page 1 is too large: one side has 1000000000 pixels, more than 20000"},
            {"pdf-damaged",        Making::Fixture,     "damaged.pdf",          "Poppler cannot render \"damaged.pdf\": the file cannot be opened as a PDF"},
            {"pdf-line-feed-name", Making::Copy,        "two\nlines.pdf",       "Poppler cannot render \"two\\nlines.pdf\": the file cannot be opened as a PDF", "damaged.pdf"},
            {"pdf-escape-name",    Making::Copy,        "a\x1b[2Jb\"c\\.pdf",   "Poppler cannot render \"a\\x1b[2Jb\\\"c\\\\.pdf\": the file cannot be opened as a PDF", "damaged.pdf"},
            {"docx-line-feed-name", Making::Copy,       "two\nlines.docx",      "not a Word document (the file is no zip archive): \"two\\nlines.docx\"", "not-a-zip.docx"},
            {"docx-duplicate-part", Making::Fixture,    "duplicate-document.docx", "not a Word document we can read safely: \"duplicate-document.docx\" (two parts named \"word/document.xml\")"},
            {"docx-escaping-name", Making::Fixture,     "escaping-name.docx",   "not a Word document we can read safely: \"escaping-name.docx\" (a part named \"../word/document.xml\")"},
            {"docx-encrypted",     Making::Fixture,     "encrypted.docx",       "not a Word document we can read safely: \"encrypted.docx\" (\"word/document.xml\" is encrypted)"},
            {"docx-zip-bomb",      Making::Fixture,     "bomb.docx",            "refusing \"bomb.docx\": \"word/document.xml\" unpacks to more than 256 MiB"},
            {"pipe-named-pdf",     Making::Pipe,        "pipe.pdf",             "cannot read \"pipe.pdf\": not a regular file"},
            {"pipe-named-png",     Making::Pipe,        "pipe.png",             "cannot read \"pipe.png\": not a regular file"},
            {"pipe-named-docx",    Making::Pipe,        "pipe.docx",            "cannot read \"pipe.docx\": not a regular file"},
            {"dev-zero-named-pdf", Making::DevZero,     "zero.pdf",             "cannot read \"zero.pdf\": not a regular file"},
            {"directory-named-docx", Making::Directory, "folder.docx",          "cannot read \"folder.docx\": not a regular file"},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::addRow("%s", row.row)
                << row.making << QString::fromUtf8(row.name) << QString::fromUtf8(row.source)
                << QString::fromUtf8(row.message);
    }
    void each_fails_at_once_with_one_line()
    {
        QFETCH(Making, making);
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, message);
        if (const char* reason = why_it_cannot_be_made(making, name); *reason != '\0')
            QSKIP(reason);
        const QTemporaryDir folder;
        const QString path = make(making, name, source, folder);
        QElapsedTimer clock;
        clock.start();
        try {
            read_text(path, PunjabiFontConverter());
            QFAIL("no failure");
        } catch (const ReadError& error) {
            QCOMPARE(error.message(), message);
        }
        qInfo("failed after %lld ms", clock.elapsed());
    }
};

QTEST_MAIN(TestHostileDocuments)
#include "tst_hostile_documents.moc"
