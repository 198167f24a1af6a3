// SPDX-License-Identifier: GPL-3.0-or-later
// How well scans and photos read: every page image in the folder given (from
// scripts/make-ocr-fixtures.py --bench) recognized on one thread, as it was read before its page
// was prepared and as it is read now: the character error rate, the words and the English words
// read right, the time per page, and the page slowest against its time before, by kind of
// degradation. Times are of the processor; run with OMP_THREAD_LIMIT=1, as PDF pages are read (one
// thread a page), or they count the spinning of Tesseract's idle OpenMP threads.
#include "plain_pan_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <image_reader.h>
#include <limits>
#include <ocr_accuracy.h>
#include <ocr_engine.h>
#include <page_preparation.h>

namespace {

using namespace tolmerin;

struct Reading
{
    qint64 milliseconds = 0;
    OcrAccuracy accuracy;

    Reading& operator+=(const Reading& other)
    {
        milliseconds += other.milliseconds;
        accuracy += other.accuracy;
        return *this;
    }
};

struct KindTotals
{
    int pages = 0;
    Reading before;
    Reading now;
    qint64 preparing_milliseconds = 0;
    double slowest_against_before = 0;
};

// The processor time of the whole program, its threads together, in milliseconds: steadier than
// the clock on a machine that other work shares, and the same on one thread.
qint64 processor_milliseconds()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Each page is read this many times and its fastest reading counted: work of others on the
// machine only ever adds time.
constexpr int kReadings = 3;

template <typename Read> Reading timed(Read read, const QString& reference)
{
    Reading reading;
    QString text;
    for (int i = 0; i < kReadings; ++i) {
        const qint64 start = processor_milliseconds();
        text = read();
        const qint64 elapsed = processor_milliseconds() - start;
        reading.milliseconds = i == 0 ? elapsed : std::min(reading.milliseconds, elapsed);
    }
    reading.accuracy = ocr_accuracy(text, reference);
    return reading;
}

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

double seconds_per_page(qint64 milliseconds, int pages)
{
    return double(milliseconds) / 1000.0 / std::max(1, pages);
}

void print_row(const QString& kind, const KindTotals& totals)
{
    const OcrAccuracy& b = totals.before.accuracy;
    const OcrAccuracy& a = totals.now.accuracy;
    std::printf("%-10s %5d %6.1f %6.1f %6.1f %6.1f %4d %4d/%-4d %5.2f %5.2f %5.2f %5.2f\n",
        qPrintable(kind), totals.pages, 100.0 * b.character_error_rate(),
        100.0 * a.character_error_rate(), percent(b.words_right, b.words),
        percent(a.words_right, a.words), b.english_words_right, a.english_words_right,
        a.english_words, seconds_per_page(totals.before.milliseconds, totals.pages),
        seconds_per_page(totals.now.milliseconds, totals.pages),
        seconds_per_page(totals.preparing_milliseconds, totals.pages),
        totals.slowest_against_before);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(
            stderr, "usage: %s FOLDER (made by scripts/make-ocr-fixtures.py --bench)\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QStringList images = folder.entryList({"*.png", "*.jpg"}, QDir::Files, QDir::Name);
    if (images.isEmpty()) {
        std::fprintf(stderr, "no page images in %s\n", argv[1]);
        return 1;
    }
    PlainPanReader plain;
    OcrEngine engine;
    QMap<QString, KindTotals> kinds;
    KindTotals all;
    for (const QString& name : images) {
        const QString path = folder.filePath(name);
        const QImage image = read_image(path);
        const QString reference = reference_text_of(path);
        const Reading before = timed([&] { return plain.read(image); }, reference);
        qint64 preparing = std::numeric_limits<qint64>::max();
        const Reading now = timed(
            [&] {
                const qint64 start = processor_milliseconds();
                PreparedPage page = prepare_page(image, stated_dpi(image));
                preparing = std::min(preparing, processor_milliseconds() - start);
                return engine.recognize(std::move(page));
            },
            reference);
        const double against_before
            = double(now.milliseconds) / double(std::max<qint64>(1, before.milliseconds));
        for (KindTotals* totals : {&kinds[name.left(name.lastIndexOf('-'))], &all}) {
            ++totals->pages;
            totals->before += before;
            totals->now += now;
            totals->preparing_milliseconds += preparing;
            totals->slowest_against_before
                = std::max(totals->slowest_against_before, against_before);
        }
    }
    std::printf("%-10s %5s %13s %13s %14s %11s %5s %5s\n", "", "", "CER %", "words %",
        "English words", "s/page", "of it", "worst");
    std::printf("%-10s %5s %6s %6s %6s %6s %4s %4s %4s %5s %5s %5s %5s\n", "kind", "pages",
        "before", "now", "before", "now", "bef.", "now", "of", "bef.", "now", "prep.", "ratio");
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        print_row(kind.key(), kind.value());
    print_row(QStringLiteral("all"), all);
    return 0;
}
