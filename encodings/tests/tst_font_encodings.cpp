// SPDX-License-Identifier: GPL-3.0-or-later
// Font family names as documents write them, told apart into legacy encodings and the rest.
#include "font_encodings.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tolmerin;

namespace {

QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& lines)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace

class TestFontEncodings : public QObject
{
    Q_OBJECT

private slots:
    void built_in_families_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("encoding");
        // clang-format off
        static const struct { const char* family; const char* encoding; } rows[] = {
            {"AnmolLipi",                 "AnmolLipi"},
            {"anmol lipi",                "AnmolLipi"},
            {"CAAAAA+AnmolLipi-Regular",  "AnmolLipi"},
            {"EAAAAA+Asees-Regular",      "Asees"},
            {"Asees Bold",                "Asees"},
            {"ASEES_BoldItalic",          "Asees"},
            {"Joy Italic",                "Joy"},
            {"Gurbani-Lipi",              "GurbaniLipi"},
            {"GurmukhiLys020",            "GurmukhiLys020"},
            {"DrChatrikWeb",              "DrChatrikWeb"},
            {"Awaze",                     "Awaze"},
            {"SATLUJ",                    "Satluj"},
            {"Raavi",                     ""},
            {"Arial Unicode MS",          ""},
            {"AnmolUni",                  ""},
            {"AmritLipi",                 ""},
            {"Times New Roman",           ""},
            {"NimbusRomanRegular",        ""},
            {"Joyride Sans",              ""},
            {"Regular",                   ""},
            {"",                          ""},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.family) << row.family << row.encoding;
    }
    void built_in_families()
    {
        QFETCH(QString, family);
        QFETCH(QString, encoding);
        QCOMPARE(
            QString::fromStdString(std::string(FontEncodings().legacy_encoding(family))), encoding);
    }

    void a_font_map_adds_families_and_may_say_unicode()
    {
        const QTemporaryDir dir;
        FontEncodings encodings;
        encodings.add_map(written(dir, "map.txt",
            "# office fonts\n"
            "Gurmukhi Old Press = AnmolLipi\n"
            "\n"
            "  Punjabi Typist_2 =Asees  \n"
            "AnmolLipi = AnmolUni\n"
            "MyFont = AnmolLipi   # the office font\n"
            "Typist#2 = Joy#\n"));
        QCOMPARE(encodings.legacy_encoding("GURMUKHI OLD PRESS Bold"), "AnmolLipi");
        QCOMPARE(encodings.legacy_encoding("AAAAAA+PunjabiTypist2-Regular"), "Asees");
        QVERIFY(encodings.legacy_encoding("AnmolLipi").empty());
        QCOMPARE(encodings.legacy_encoding("Asees"), "Asees");
        QCOMPARE(encodings.legacy_encoding("MyFont"), "AnmolLipi");
        QCOMPARE(encodings.legacy_encoding("Typist#2"), "Joy");
    }

    void a_bad_line_is_named_and_nothing_is_added_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("unregistered")
            << QByteArray("Old = AnmolLipi\nNew = AmritLipi\n")
            << "map.txt\" line 2: \"AmritLipi\" is no registered encoding";
        QTest::newRow("no-equals") << QByteArray("Old AnmolLipi\n")
                                   << "map.txt\" line 1: expected \"Family = EncodingName\"";
        QTest::newRow("no-family") << QByteArray("# c\n = Asees\n")
                                   << "map.txt\" line 2: expected \"Family = EncodingName\"";
        QTest::newRow("case-matters") << QByteArray(
            "Old = anmollipi\n") << "map.txt\" line 1: \"anmollipi\" is no registered encoding";
        QTest::newRow("comment-only") << QByteArray("Old = # AnmolLipi\n")
                                      << "map.txt\" line 1: expected \"Family = EncodingName\"";
        QTest::newRow("control-characters")
            << QByteArray("Old = Anmol\x1b[2JLipi\n")
            << "map.txt\" line 1: \"Anmol\\x1b[2JLipi\" is no registered encoding";
        // A name of ten megabytes is cut to its two ends.
        QTest::newRow("long-name") << "Old = " + QByteArray(10 * 1024 * 1024, 'A') + "\n"
                                   << "map.txt\" line 1: \"" + QString(60, 'A') + QChar(0x2026)
                + QString(60, 'A') + "\" is no registered encoding";
    }
    void a_bad_line_is_named_and_nothing_is_added()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, message);
        const QTemporaryDir dir;
        FontEncodings encodings;
        try {
            encodings.add_map(written(dir, "map.txt", lines));
            QFAIL("the map was taken");
        } catch (const FontMapError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).endsWith(message), error.what());
        }
        QVERIFY(encodings.legacy_encoding("Old").empty());
    }

    void only_a_regular_file_is_read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("device") << "device";
    }
    void only_a_regular_file_is_read()
    {
        QFETCH(QString, kind);
        const QTemporaryDir dir;
        QString path = dir.path();
        if (kind != "folder") {
#ifdef Q_OS_WIN
            QSKIP("Windows has no named pipes or devices among its files");
#endif
            path = kind == "device" ? QStringLiteral("/dev/zero") : dir.filePath("map.txt");
            if (kind == "pipe")
                QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
        }
        try {
            FontEncodings().add_map(path);
            QFAIL("the map was taken");
        } catch (const FontMapError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                "cannot read the font map \"" + path + "\": not a regular file");
        }
    }

    void the_user_map_is_found_in_the_configuration_folder()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'
            + kUserFontMapFolder;
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(kUserFontMapName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Office Gurmukhi = Joy\n");
        file.close();
        FontEncodings encodings;
        encodings.add_user_map();
        QCOMPARE(encodings.legacy_encoding("Office Gurmukhi"), "Joy");
        QVERIFY(file.remove());
        FontEncodings without;
        without.add_user_map();
        QVERIFY(without.legacy_encoding("Office Gurmukhi").empty());
    }
};

QTEST_GUILESS_MAIN(TestFontEncodings)
#include "tst_font_encodings.moc"
