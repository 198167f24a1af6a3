// SPDX-License-Identifier: GPL-3.0-or-later
// The voice worker through its real pieces: espeak-ng recordings played as a live input, the
// energy detector, FLAC, and HTTP with a stand-in of the service on 127.0.0.1.
#include "recording_source.h"
#include "speech_error.h"
#include "speech_stand_in.h"
#include "voice_worker.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tolmerin;

namespace {

constexpr double kSpeed = 4; // recordings play four times faster than real time

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_SPEECH_FIXTURES") + "/" + name;
}

QStringList phrases()
{
    QFile file(fixture("phrases.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing phrases.txt");
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A worker listening to a recording, its signals written down in the order they arrive.
struct Dictation
{
    SpeechStandIn service;
    std::unique_ptr<VoiceWorker> worker;
    QStringList events;

    explicit Dictation(
        const QString& recording, const QString& url = QString(), const std::string& key = {})
    {
        const std::string path = fixture(recording).toStdString();
        worker = std::make_unique<VoiceWorker>([path] { return open_recording(path, kSpeed); },
            SpeechServiceSettings {(url.isEmpty() ? service.url() : url).toStdString(), key});
        QObject::connect(worker.get(), &VoiceWorker::text_recognized, &service,
            [this](const QString& text) { events << "text:" + text; });
        QObject::connect(worker.get(), &VoiceWorker::status_update, &service,
            [this](const QString& text) { events << "status:" + text; });
        QObject::connect(worker.get(), &VoiceWorker::error_occurred, &service,
            [this](const QString& text) { events << "error:" + text; });
    }
    // Spins the event loop meanwhile: the stand-in answers on this thread.
    bool finished(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return worker->isFinished(); }, ms);
    }
};

const QString kListening = QStringLiteral("status:\U0001F3A4 Listening... Speak Punjabi (pa-IN)");
const QString kRecognized = QStringLiteral("status:\u2705 Recognized a phrase");

} // namespace

Q_DECLARE_METATYPE(SpeechStandIn::Answer)

class TestVoiceWorker : public QObject
{
    Q_OBJECT

private slots:
    void two_spoken_phrases_arrive_as_two_texts()
    {
        const QStringList spoken = phrases();
        Dictation dictation("two-phrases.wav");
        dictation.service.answers = {{200, SpeechStandIn::result(spoken[0])},
            {200, SpeechStandIn::result("  " + spoken[1] + " ")}};
        dictation.worker->start();
        QTRY_COMPARE_WITH_TIMEOUT(dictation.events.size(), 5, 15000);
        QCOMPARE(dictation.events,
            QStringList(
                {kListening, "text:" + spoken[0], kRecognized, "text:" + spoken[1], kRecognized}));
        QCOMPARE(dictation.service.requests.size(), 2);
        for (const SpeechStandIn::Request& request : dictation.service.requests) {
            QCOMPARE(request.path, QStringLiteral("/speech-api/v2/recognize"));
            QCOMPARE(request.query.queryItemValue("lang"), QStringLiteral("pa-IN"));
            QVERIFY(!request.query.hasQueryItem("key"));
            QCOMPARE(request.content_type, QByteArray("audio/x-flac; rate=16000"));
            QCOMPARE(request.flac_rate, 16000u);
            // Each phrase is about two seconds of speech, with a short lead and tail of quiet.
            qInfo("phrase of %.2f s", double(request.flac_samples) / 16000);
            QVERIFY(request.flac_samples > 16000 && request.flac_samples < 4 * 16000);
        }
        QVERIFY(dictation.worker->isRunning());
        dictation.worker->stop();
        QVERIFY(dictation.finished());
    }

    void silence_is_not_reported_and_dictation_goes_on()
    {
        Dictation dictation("silence.wav");
        dictation.worker->start();
        QTest::qWait(2500); // more than two 3 s waits at four times the speed
        QCOMPARE(dictation.events, QStringList {kListening});
        QVERIFY(dictation.service.requests.isEmpty());
        QVERIFY(dictation.worker->isRunning());
        dictation.worker->stop();
        QVERIFY(dictation.finished(2000));
    }

    void an_empty_result_is_unintelligible_and_dictation_goes_on()
    {
        Dictation dictation("one-phrase.wav");
        dictation.worker->start();
        QTRY_COMPARE_WITH_TIMEOUT(dictation.events.size(), 2, 10000);
        QCOMPARE(dictation.events[1], QStringLiteral("status:\u2753 Could not understand audio"));
        QVERIFY(dictation.worker->isRunning());
        dictation.worker->stop();
        QVERIFY(dictation.finished());
    }

    void service_failures_end_with_an_api_error_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("http-500")
            << 500 << QByteArray(R"({"error":{"code":500,"message":"Backend Error"}})")
            << "API Error: recognition request failed: HTTP 500: Backend Error";
        QTest::newRow("refused-key")
            << 403 << QByteArray("<html>Forbidden</html>")
            << "API Error: recognition request failed: HTTP 403: <html>Forbidden</html>";
        for (const auto& [name, body] : std::initializer_list<std::pair<const char*, QByteArray>> {
                 {"garbage", "<html>hello</html>"},
                 {"nested-arrays",
                     "{\"result\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"},
                 {"alternative-no-array", R"({"result":[{"alternative":"ok"}]})"},
                 {"transcript-no-string", R"({"result":[{"alternative":[{"transcript":[1]}]}]})"},
             })
            QTest::newRow(name)
                << 200 << body
                << "API Error: the recognition service answered something that is not its JSON";
    }
    void service_failures_end_with_an_api_error()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Dictation dictation("one-phrase.wav");
        dictation.service.answers = {{status, body}};
        dictation.worker->start();
        QVERIFY(dictation.finished(10000));
        QTRY_COMPARE(dictation.events, QStringList({kListening, "error:" + message}));
    }

    // An echo of the request holds the key in every spelling a proxy might give it back.
    void hostile_answers_end_with_one_clear_api_error_data()
    {
        QTest::addColumn<SpeechStandIn::Answer>("answer");
        QTest::addColumn<QString>("message");
        const QByteArray transcript(1024 * 1024, 'a');
        // clang-format off
        QTest::newRow("echo-of-the-request")
            << SpeechStandIn::Answer {400, {}, 0, true}
            << "API Error: recognition request failed: HTTP 400: Bad request: POST "
               "/speech-api/v2/recognize?client=chromium&lang=pa-IN HTTP/1.1";
        QTest::newRow("key-in-the-service-message")
            << SpeechStandIn::Answer {403, "{\"error\":{\"message\":\"bad key SECRET%2F123%2BAB, key=Secret/123+Ab&x=1\"}}"}
            << "API Error: recognition request failed: HTTP 403: bad key (key removed), &x=1";
        QTest::newRow("huge-transcript")
            << SpeechStandIn::Answer {200, "{\"result\":[{\"alternative\":[{\"transcript\":\"" + transcript + "\"}]}]}"}
            << "API Error: the answer is too large (more than 512 KiB)";
        QTest::newRow("endless-answer")
            << SpeechStandIn::Answer {200, {}, 0, false, true}
            << "API Error: the answer is too large (more than 512 KiB)";
        // clang-format on
    }
    void hostile_answers_end_with_one_clear_api_error()
    {
        QFETCH(SpeechStandIn::Answer, answer);
        QFETCH(QString, message);
        Dictation dictation("one-phrase.wav", QString(), "Secret/123+Ab");
        dictation.service.answers = {answer};
        dictation.worker->start();
        QVERIFY(dictation.finished(10000));
        QTRY_COMPARE(dictation.events, QStringList({kListening, "error:" + message}));
        QCOMPARE(dictation.service.requests.first().query.queryItemValue("key", QUrl::FullyDecoded),
            QStringLiteral("Secret/123+Ab"));
    }

    // The last of duplicate keys counts, as most JSON readers take it.
    void duplicate_keys_in_the_answer_are_read_without_a_leak_data()
    {
        QTest::addColumn<SpeechStandIn::Answer>("answer");
        QTest::addColumn<QString>("event");
        // clang-format off
        QTest::newRow("result")
            << SpeechStandIn::Answer {200, "{\"result\":[{\"alternative\":[{\"transcript\":\"one\"}],"
                   "\"alternative\":[{\"transcript\":\"one\",\"transcript\":\"two\"}]}],\"result_index\":0,\"result_index\":[1]}"}
            << "text:two";
        QTest::newRow("error")
            << SpeechStandIn::Answer {500, "{\"error\":{\"message\":\"one\"},\"error\":{\"message\":\"two\"}}"}
            << "error:API Error: recognition request failed: HTTP 500: two";
        // clang-format on
    }
    void duplicate_keys_in_the_answer_are_read_without_a_leak()
    {
        QFETCH(SpeechStandIn::Answer, answer);
        QFETCH(QString, event);
        Dictation dictation("one-phrase.wav");
        dictation.service.answers = {answer};
        dictation.worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(dictation.events.size() >= 2, 10000);
        QCOMPARE(dictation.events[1], event);
        dictation.worker->stop();
        QVERIFY(dictation.finished());
    }

    void an_unreachable_service_is_an_api_error()
    {
        Dictation dictation("one-phrase.wav", "http://127.0.0.1:9/recognize");
        dictation.worker->start();
        QVERIFY(dictation.finished(10000));
        QTRY_COMPARE(dictation.events.size(), 2);
        QVERIFY2(dictation.events[1].startsWith("error:API Error: recognition request failed: "),
            qPrintable(dictation.events[1]));
    }

    void a_source_that_cannot_open_is_a_microphone_error()
    {
        Dictation dictation("no-such-recording.wav");
        dictation.worker->start();
        QVERIFY(dictation.finished());
        QTRY_COMPARE(dictation.events.size(), 1);
        QVERIFY2(dictation.events[0].startsWith("error:Microphone Error: cannot open "),
            qPrintable(dictation.events[0]));
    }

    void stop_while_paused_ends_at_the_next_poll()
    {
        Dictation dictation("silence.wav");
        dictation.worker->start();
        QTRY_COMPARE(dictation.events, QStringList {kListening});
        dictation.worker->pause(true);
        QTest::qWait(1000); // let the current wait for speech run out
        QElapsedTimer clock;
        clock.start();
        dictation.worker->stop();
        QVERIFY(dictation.finished(1500));
        qInfo("ended %lld ms after the stop", clock.elapsed());
        QVERIFY(clock.elapsed() < 400);
    }

    void destroying_a_listening_worker_ends_it_at_once()
    {
        Dictation dictation("silence.wav");
        dictation.worker->start();
        QTRY_COMPARE(dictation.events, QStringList {kListening});
        QElapsedTimer clock;
        clock.start();
        dictation.worker.reset();
        QVERIFY(clock.elapsed() < 500);
    }

    void stopped_before_the_thread_begins_it_never_listens()
    {
        Dictation dictation("two-phrases.wav");
        dictation.worker->start();
        dictation.worker->stop();
        QVERIFY(dictation.finished());
        QTest::qWait(100);
        QCOMPARE(dictation.events, QStringList {kListening});
        QVERIFY(dictation.service.requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVoiceWorker)
#include "tst_voice_worker.moc"
