// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings that lie or are not files at all: each is refused before anything is decoded, with
// one line that says what was wrong and the limit.
#include "recording_source.h"
#include "speech_error.h"

#include <QtTest>

using namespace tolmerin;

namespace {

// A 16-bit PCM WAV file whose header claims rate and channels, with data_bytes of silence (a
// sparse file, however long it claims to be).
void write_wav(const QString& path, quint32 rate, quint16 channels, quint32 data_bytes)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint16 block = quint16(channels * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data_bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << rate << quint32(rate * block) << block
        << quint16(16);
    out.writeRawData("data", 4);
    out << data_bytes;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size()
        || !file.resize(header.size() + data_bytes))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestRecordingLimits : public QObject
{
    Q_OBJECT

private slots:
    void odd_recordings_are_refused_data()
    {
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<quint16>("channels");
        QTest::addColumn<quint32>("data_bytes");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("1-hz")        << 1u      << quint16(1)  << 3200u       << "cannot decode \"odd.wav\": its sample rate of 1 Hz is outside 8000 to 192000 Hz";
        QTest::newRow("7999-hz")     << 7999u   << quint16(1)  << 3200u       << "cannot decode \"odd.wav\": its sample rate of 7999 Hz is outside 8000 to 192000 Hz";
        QTest::newRow("384-khz")     << 384000u << quint16(1)  << 3200u       << "cannot decode \"odd.wav\": its sample rate of 384000 Hz is outside 8000 to 192000 Hz";
        QTest::newRow("64-channels") << 16000u  << quint16(64) << 128u * 100u << "cannot decode \"odd.wav\": it has 64 channels, outside 1 to 8";
        QTest::newRow("61-minutes")  << 8000u   << quint16(1)  << 8000u * 2u * 60u * 61u << "cannot decode \"odd.wav\": it is longer than 60 minutes";
        // clang-format on
    }
    void odd_recordings_are_refused()
    {
        QFETCH(quint32, rate);
        QFETCH(quint16, channels);
        QFETCH(quint32, data_bytes);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath("odd.wav");
        write_wav(path, rate, channels, data_bytes);
        try {
            open_recording(path.toStdString(), kUnpaced);
            QFAIL("no failure");
        } catch (const SpeechError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    void the_limits_themselves_are_accepted_data()
    {
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<quint16>("channels");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("name");
        QTest::newRow("8-khz-stereo") << 8000u << quint16(2) << 16000 << "one-second.wav";
        QTest::newRow("192-khz-8-channels") << 192000u << quint16(8) << 16000 << "one-second.wav";
        // A name that the ANSI code page of Windows cannot hold.
        QTest::newRow("gurmukhi-name") << 16000u << quint16(1) << 16000 << "ਇੱਕ ਪਲ.wav";
    }
    void the_limits_themselves_are_accepted()
    {
        QFETCH(quint32, rate);
        QFETCH(quint16, channels);
        QFETCH(int, samples);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        write_wav(path, rate, channels, rate * channels * 2);
        const std::unique_ptr<AudioSource> source = open_recording(path.toStdString(), kUnpaced);
        std::vector<std::int16_t> read(std::size_t(samples) + 100);
        QCOMPARE(int(source->read(read.data(), read.size())), samples);
    }

    void special_files_are_refused_at_once_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("directory") << "folder.wav";
        QTest::newRow("pipe") << "pipe.wav";
    }
    void special_files_are_refused_at_once()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (name.startsWith("pipe")) {
#ifdef Q_OS_WIN
            QSKIP("Windows has no named pipes among its files");
#endif
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
        } else
            QVERIFY(QDir(folder.path()).mkdir(name));
        try {
            open_recording(path.toStdString(), kUnpaced);
            QFAIL("no failure");
        } catch (const SpeechError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                "cannot open \"" + name + "\": not a regular file");
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordingLimits)
#include "tst_recording_limits.moc"
