// SPDX-License-Identifier: GPL-3.0-or-later
// Font resolution with real font files: fixture fonts in the system (through fontconfig) and in
// a fonts folder.
#include "platform_fonts.h"
#include "target_fonts.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <resources.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& path)
{
    return qEnvironmentVariable("TOLMERIN_FIXTURE_FONTS") + "/" + path;
}

} // namespace

class TestTargetFonts : public QObject
{
    Q_OBJECT

private slots:
    void found_in_the_system_data()
    {
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("family");
        QTest::newRow("exact") << "AnmolLipi"
                               << "AnmolLipi";
        QTest::newRow("ignoring-case") << "Satluj"
                                       << "SATLUJ";
        QTest::newRow("substring") << "Joy"
                                   << "Joyride Sans";
    }
    void found_in_the_system()
    {
        QFETCH(QString, desired);
        QFETCH(QString, family);
        const FontResolution resolution = load_or_find_family(desired, QString());
        QCOMPARE(resolution.family, family);
        QVERIFY(resolution.found);
    }

    void found_in_the_fonts_folder_past_a_file_that_is_no_font()
    {
        // Asees.ttf, the first candidate, holds no font; ASEES_RG.TTF declares "Asees".
        const FontResolution resolution = load_or_find_family("Asees", fixture("folder"));
        QCOMPARE(resolution.family, QStringLiteral("Asees"));
        QVERIFY(resolution.found);
        QVERIFY(QFontDatabase().families().contains("Asees"));
    }

    void a_font_that_declares_another_family_gives_that_name()
    {
        const FontResolution resolution = load_or_find_family("AmarLipi", fixture("folder"));
        QCOMPARE(resolution.family, QStringLiteral("Amar Lipi Classic"));
        QVERIFY(resolution.found);
    }

    void a_file_outside_the_candidate_table_is_never_registered()
    {
        // AmritLipiNew.ttf declares "AmritLipi" but is not a candidate file name.
        const FontResolution resolution = load_or_find_family("AmritLipi", fixture("folder"));
        QCOMPARE(resolution.family, QStringLiteral("AmritLipi"));
        QVERIFY(!resolution.found);
        QVERIFY(!QFontDatabase().families().contains("AmritLipi"));
    }

    void without_a_fonts_folder_nothing_is_found()
    {
        const QTemporaryDir empty;
        const FontResolution resolution
            = load_or_find_family("GurbaniLipi", empty.filePath("fonts"));
        QCOMPARE(resolution.family, QStringLiteral("GurbaniLipi"));
        QVERIFY(!resolution.found);
    }

    void a_registered_font_is_then_found_in_the_system()
    {
        QVERIFY(load_or_find_family("GurbaniLipi", fixture("folder")).found);
        const FontResolution again = load_or_find_family("GurbaniLipi", QString());
        QCOMPARE(again.family, QStringLiteral("GurbaniLipi"));
        QVERIFY(again.found);
    }

    void first_family()
    {
        QCOMPARE(_first_family(QStringList()), QStringLiteral("Raavi"));
        QCOMPARE(_first_family(QStringList {"A", "B"}), QStringLiteral("A"));
        QCOMPARE(_first_family(QString()), QStringLiteral("Raavi"));
        QCOMPARE(_first_family(QStringLiteral("Joy")), QStringLiteral("Joy"));
    }

    void apply_target_font_sets_the_family_found_or_not()
    {
        QTextEdit pane;
        const FontResolution resolution = apply_target_font(&pane, "Anmol Lipi");
        QCOMPARE(resolution.family, QStringLiteral("AnmolLipi"));
        QCOMPARE(pane.font().family(), QStringLiteral("AnmolLipi"));
        QCOMPARE(pane.font().pointSize(), 12);
        QCOMPARE(pane.styleSheet(),
            QStringLiteral("QTextEdit { font-family: 'AnmolLipi'; font-size: 12pt; }"));

        const FontResolution missing = apply_target_font(&pane, "Amar Lipi");
        QCOMPARE(missing.family, QStringLiteral("AmarLipi"));
        QCOMPARE(missing.found, false);
        // The new style sheet's font takes over when the pane is polished again.
        QCoreApplication::processEvents();
        QCOMPARE(pane.font().family(), QStringLiteral("AmarLipi"));
    }

    void labels_map_to_families_and_encodings()
    {
        QCOMPARE(family_for_label("Gurbani"), QStringLiteral("GurbaniLipi"));
        QCOMPARE(encoding_for_label("Gurbani"), QStringLiteral("GurbaniLipi"));
        QCOMPARE(encoding_for_label("Raavi (Unicode)"), QStringLiteral("Unicode"));
        QCOMPARE(family_for_label("no such label"), QStringLiteral("Raavi"));
        QCOMPARE(encoding_for_label("no such label"), QStringLiteral("Unicode"));
    }

    // Without Raavi, Unicode text takes the first installed of the system's own Gurmukhi
    // families: Nirmala UI on Windows, Noto's or Lohit's on Linux.
    void unicode_labels_fall_back_to_the_systems_own_gurmukhi_family()
    {
        if (load_or_find_family(QStringLiteral("Raavi")).found)
            QSKIP("Raavi itself is installed here");
        const QStringList installed = QFontDatabase().families(QFontDatabase::Gurmukhi);
        const QStringList preferred = preferred_gurmukhi_families();
        const auto first = std::find_if(preferred.begin(), preferred.end(),
            [&installed](const QString& family) { return installed.contains(family); });
        if (first == preferred.end())
            QSKIP("none of the system's own Gurmukhi families is installed here");
        const FontResolution resolution = resolve_target_font(QStringLiteral("Gurmukhi (Unicode)"));
        QCOMPARE(resolution.family, *first);
        QVERIFY(resolution.found);
    }

    // Last: it registers "AmritLipi", which the fixture folder must never give.
    void found_in_the_users_own_fonts_folder_first()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString own = fonts_folders().first();
        QCOMPARE(own, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/fonts");
        QVERIFY(QDir().mkpath(own));
        QVERIFY(QFile::copy(fixture("folder/AmritLipiNew.ttf"), own + "/AmritLipi.ttf"));
        const FontResolution resolution = load_or_find_family("AmritLipi");
        QDir(own).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
        QCOMPARE(resolution.family, QStringLiteral("AmritLipi"));
        QVERIFY(resolution.found);
    }
};

QTEST_MAIN(TestTargetFonts)
#include "tst_target_fonts.moc"
