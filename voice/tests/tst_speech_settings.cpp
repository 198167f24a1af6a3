// SPDX-License-Identifier: GPL-3.0-or-later
// The speech service's settings: what the window saved, each part overridden by the environment.
#include "speech_recognizer.h"

#include <QtTest>

using namespace tolmerin;

class TestSpeechSettings : public QObject
{
    Q_OBJECT

private slots:
    void the_environment_overrides_each_part_it_sets_data()
    {
        QTest::addColumn<QString>("saved_url");
        QTest::addColumn<QString>("saved_key");
        QTest::addColumn<QByteArray>("env_url");
        QTest::addColumn<QByteArray>("env_key");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        const QString standard = QString::fromLatin1(kDefaultSpeechUrl);
        const QString saved = QStringLiteral("http://saved.example/recognize");
        const QByteArray env = "http://env.example/recognize";
        // clang-format off
        QTest::newRow("nothing")      << "" << ""      << QByteArray() << QByteArray() << standard << "";
        QTest::newRow("saved")        << saved << "k1" << QByteArray() << QByteArray() << saved << "k1";
        QTest::newRow("env-over-all") << saved << "k1" << env << QByteArray("k2") << QString(env) << "k2";
        QTest::newRow("env-key-only") << saved << "k1" << QByteArray() << QByteArray("k2") << saved << "k2";
        QTest::newRow("env-url-only") << "" << "k1"    << env << QByteArray() << QString(env) << "k1";
        // clang-format on
    }
    void the_environment_overrides_each_part_it_sets()
    {
        QFETCH(QString, saved_url);
        QFETCH(QString, saved_key);
        QFETCH(QByteArray, env_url);
        QFETCH(QByteArray, env_key);
        QFETCH(QString, url);
        QFETCH(QString, key);
        qputenv("TOLMERIN_SPEECH_URL", env_url);
        qputenv("TOLMERIN_SPEECH_KEY", env_key);
        const SpeechServiceSettings settings = SpeechServiceSettings::from_environment(
            {saved_url.toStdString(), saved_key.toStdString()});
        qunsetenv("TOLMERIN_SPEECH_URL");
        qunsetenv("TOLMERIN_SPEECH_KEY");
        QCOMPARE(QString::fromStdString(settings.url), url);
        QCOMPARE(QString::fromStdString(settings.key), key);
    }
};

QTEST_MAIN(TestSpeechSettings)
#include "tst_speech_settings.moc"
