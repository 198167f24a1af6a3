// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings are brought to 16 kHz without aliasing: a tone above the new Nyquist frequency is
// filtered out, not folded into the speech band, and speech below 7 kHz keeps its level.
#include "recording_source.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace tolmerin;

namespace {

constexpr double kAmplitude = 0.5;
constexpr double kSeconds = 1.0;

// A mono 16-bit PCM WAV file of one sine tone.
void write_tone(const QString& path, quint32 rate, double frequency)
{
    const auto frames = quint32(rate * kSeconds);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (quint32 i = 0; i < frames; ++i)
        out << qint16(std::lround(kAmplitude * 32767 * std::sin(2 * M_PI * frequency * i / rate)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::vector<std::int16_t> read_all(AudioSource& source)
{
    std::vector<std::int16_t> samples;
    std::int16_t block[1024];
    while (const std::size_t got = source.read(block, std::size(block)))
        samples.insert(samples.end(), block, block + got);
    return samples;
}

// The level of the middle half, where the filter's start and end do not reach, in dB against
// the tone as it was written.
double level_db(const std::vector<std::int16_t>& samples)
{
    const std::size_t from = samples.size() / 4;
    const std::size_t to = samples.size() - samples.size() / 4;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / double(to - from)) / 32767;
    return 20 * std::log10(std::max(rms, 1e-12) / (kAmplitude / std::sqrt(2.0)));
}

} // namespace

class TestResampler : public QObject
{
    Q_OBJECT

private slots:
    void tones_data()
    {
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<bool>("kept");
        for (const quint32 rate : {48000u, 44100u}) {
            for (const double hz : {300.0, 1000.0, 3000.0, 6900.0})
                QTest::addRow("%u-Hz:speech-%g-Hz", rate, hz) << rate << hz << true;
            for (const double hz : {9000.0, 12000.0, 15000.0, 20000.0})
                QTest::addRow("%u-Hz:above-%g-Hz", rate, hz) << rate << hz << false;
        }
        QTest::addRow("16000-Hz:speech-1000-Hz") << 16000u << 1000.0 << true;
        QTest::addRow("8000-Hz:speech-3000-Hz") << 8000u << 3000.0 << true;
    }
    void tones()
    {
        QFETCH(quint32, rate);
        QFETCH(double, frequency);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        write_tone(path, rate, frequency);
        const auto source = open_recording(path.toStdString(), kUnpaced);
        const std::vector<std::int16_t> samples = read_all(*source);
        QVERIFY(std::abs(double(samples.size()) - kSampleRate * kSeconds) <= 1);
        const double level = level_db(samples);
        if (kept)
            QVERIFY2(std::abs(level) < 0.5, qPrintable(QString::number(level) + " dB"));
        else
            QVERIFY2(level < -60, qPrintable(QString::number(level) + " dB"));
    }
};

QTEST_MAIN(TestResampler)
#include "tst_resampler.moc"
