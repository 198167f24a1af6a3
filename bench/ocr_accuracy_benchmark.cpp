// How well scans and photos read: every page image in the folder given (from
// scripts/make-ocr-fixtures.py --bench) recognized on one thread, with its character error rate,
// its words and its English words read right, and the time per page, by kind of degradation.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <document_reader.h>
#include <image_reader.h>
#include <ocr_accuracy.h>
#include <ocr_engine.h>

namespace {

using namespace tolmerin;

struct KindTotals
{
    int pages = 0;
    qint64 milliseconds = 0;
    OcrAccuracy accuracy;
};

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

void print_row(const QString& kind, const KindTotals& totals)
{
    const OcrAccuracy& a = totals.accuracy;
    std::printf("%-10s %5d %8.1f %8.1f %6d/%-4d %7.2f\n", qPrintable(kind), totals.pages,
        100.0 * a.character_error_rate(), percent(a.words_right, a.words), a.english_words_right,
        a.english_words, double(totals.milliseconds) / 1000.0 / std::max(1, totals.pages));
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
    OcrEngine engine;
    QMap<QString, KindTotals> kinds;
    KindTotals all;
    for (const QString& name : images) {
        const QString path = folder.filePath(name);
        const QImage image = read_image(path);
        QElapsedTimer timer;
        timer.start();
        const QString text = ocr_image(image, engine);
        const qint64 elapsed = timer.elapsed();
        const OcrAccuracy accuracy = ocr_accuracy(text, reference_text_of(path));
        for (KindTotals* totals : {&kinds[name.left(name.lastIndexOf('-'))], &all}) {
            ++totals->pages;
            totals->milliseconds += elapsed;
            totals->accuracy += accuracy;
        }
    }
    std::printf(
        "%-10s %5s %8s %8s %11s %7s\n", "kind", "pages", "CER %", "words %", "English", "s/page");
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        print_row(kind.key(), kind.value());
    print_row(QStringLiteral("all"), all);
    return 0;
}
