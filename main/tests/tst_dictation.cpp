// SPDX-License-Identifier: GPL-3.0-or-later
// Start, Stop and Pause in the window, with recordings for the microphone and a stand-in of the
// speech service on 127.0.0.1.
#include "speech_stand_in.h"
#include "window_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QtTest>
#include <recording_source.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_SPEECH_FIXTURES") + "/" + name;
}

// Constructed before the window, so that the window's settings can name it.
struct StandInService
{
    SpeechStandIn service;
};

Preferences asking(const QString& url)
{
    Preferences preferences;
    preferences.set_speech_url(url);
    return preferences;
}

std::unique_ptr<SecretStore> keeping(const QString& key)
{
    auto secrets = std::make_unique<SessionSecretStore>();
    secrets->set_key(key);
    return secrets;
}

struct Window : StandInService, WindowProbe
{
    explicit Window(const QString& recording, const QString& key = QString())
        : WindowProbe(asking(service.url()), keeping(key))
    {
        const std::string path = fixture(recording).toStdString();
        app.set_audio_source_factory([path] { return open_recording(path, 4); });
    }
    // Start, Stop and Pause enabled, and the Pause button's text.
    QString buttons()
    {
        return QStringLiteral("%1%2%3 %4")
            .arg(button("start")->isEnabled())
            .arg(button("stop")->isEnabled())
            .arg(button("pause")->isEnabled())
            .arg(button("pause")->text());
    }
};

const QString kPause = QStringLiteral("\u23F8 Pause");
const QString kResume = QStringLiteral("\u25B6 Resume");
const QString kListening = QStringLiteral("\U0001F3A4 Listening... Speak Punjabi (pa-IN)");

} // namespace

class TestDictation : public QObject
{
    Q_OBJECT

private slots:
    void phrases_go_in_at_the_cursor_with_one_space_each()
    {
        Window w("two-phrases.wav");
        w.service.answers = {
            {200, SpeechStandIn::result(QStringLiteral("\u0A38\u0A24  \u0A38\u0A4D\u0A30\u0A40"))},
            {200,
                SpeechStandIn::result(
                    QStringLiteral("\u0A24\u0A41\u0A38\u0A40\u0A02\u00A0\u0A39\u0A4B"))}};
        QCOMPARE(w.buttons(), "100 " + kPause);
        w.click("start");
        QCOMPARE(w.buttons(), "011 " + kPause);
        QCOMPARE(w.button("start")->styleSheet(), QStringLiteral(" background-color: #ffd966;"));
        QTRY_COMPARE_WITH_TIMEOUT(w.source->toPlainText(),
            QStringLiteral("\u0A38\u0A24 \u0A38\u0A4D\u0A30\u0A40 \u0A24\u0A41\u0A38\u0A40\u0A02 "
                           "\u0A39\u0A4B "),
            15000);
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Recognized a phrase"));

        w.click("pause");
        QCOMPARE(w.buttons(), "011 " + kResume);
        QCOMPARE(w.status->text(), QStringLiteral("\u23F8\uFE0F Paused"));
        w.click("pause");
        QCOMPARE(w.buttons(), "011 " + kPause);
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F3A4 Resumed"));
        w.click("pause");
        w.click("stop");
        QCOMPARE(w.buttons(), "100 " + kPause);
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Voice recognition stopped"));
    }

    void the_saved_address_and_key_reach_the_service()
    {
        Window w("one-phrase.wav", QStringLiteral("Secret/123+Ab"));
        w.service.answers = {{200, SpeechStandIn::result(QStringLiteral("\u0A15"))}};
        w.click("start");
        QTRY_COMPARE_WITH_TIMEOUT(w.service.requests.size(), 1, 10000);
        QCOMPARE(w.service.requests.first().query.queryItemValue("key", QUrl::FullyDecoded),
            QStringLiteral("Secret/123+Ab"));
        w.click("stop");
    }

    void a_worker_error_is_shown_and_resets_the_buttons()
    {
        Window w("one-phrase.wav");
        w.service.answers = {{500, R"({"error":{"message":"Backend Error"}})"}};
        w.click("start");
        const QString message = "API Error: recognition request failed: HTTP 500: Backend Error";
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->warnings, QStringList {"Error|" + message}, 10000);
        QCOMPARE(w.status->text(), QStringLiteral("\u26A0\uFE0F ") + message);
        QCOMPARE(w.buttons(), "100 " + kPause);
    }

    void stop_during_a_long_recognition_gives_up_waiting_and_the_phrase_still_arrives()
    {
        Window w("one-phrase.wav");
        w.service.answers = {{200, SpeechStandIn::result(QStringLiteral("\u0A15")), 3000}};
        QSignalSpy requests(&w.service, &SpeechStandIn::request_received);
        w.click("start");
        QVERIFY(requests.wait(10000));
        // The stand-in answers from this thread's event loop, which Stop blocks: the wait runs out.
        QElapsedTimer clock;
        clock.start();
        w.click("stop");
        QVERIFY(clock.elapsed() >= 1450 && clock.elapsed() < 2500);
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Voice recognition stopped"));
        QCOMPARE(w.buttons(), "100 " + kPause);

        // Start while the stopped worker is still finishing: nothing but the flash.
        w.app.set_status("before");
        w.click("start");
        QCOMPARE(w.buttons(), "100 " + kPause);
        QCOMPARE(w.status->text(), QStringLiteral("before"));

        QTRY_COMPARE_WITH_TIMEOUT(w.source->toPlainText(), QStringLiteral("\u0A15 "), 5000);
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Recognized a phrase"));
        QTRY_VERIFY(w.button("start")->isEnabled());
    }

    void pause_and_stop_without_a_running_worker()
    {
        // The buttons are disabled then; the handlers are called directly.
        Window w("silence.wav");
        w.app.set_status("before");
        w.app.toggle_pause();
        QCOMPARE(w.status->text(), QStringLiteral("before"));
        QCOMPARE(w.buttons(), "100 " + kPause);
        w.app.stop_listen();
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Voice recognition stopped"));
        QCOMPARE(w.buttons(), "100 " + kPause);
    }

    void keys_start_pause_and_stop()
    {
        Window w("silence.wav");
        w.app.show();
        QApplication::setActiveWindow(&w.app);
        QVERIFY(QTest::qWaitForWindowActive(&w.app));
        w.source->setFocus();
        QTest::keyClick(w.source, Qt::Key_F8);
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons(), "011 " + kPause, 1000);
        QTest::keyClick(w.source, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons(), "011 " + kResume, 1000);
        QTest::keyClick(w.source, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons(), "011 " + kPause, 1000);
        QTest::keyClick(w.source, Qt::Key_F8, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons(), "100 " + kPause, 3000);
        QVERIFY(w.source->toPlainText().isEmpty());
    }

    void closing_the_window_while_listening_is_prompt()
    {
        auto w = std::make_unique<Window>("silence.wav");
        w->click("start");
        QTRY_COMPARE_WITH_TIMEOUT(w->status->text(), kListening, 5000);
        QElapsedTimer clock;
        clock.start();
        w.reset();
        QVERIFY(clock.elapsed() < 500);
    }
};

QTEST_MAIN(TestDictation)
#include "tst_dictation.moc"
