// Word cuts a paragraph into runs wherever an edit or a format begins, often inside a syllable: a
// sign typed before its consonant may stand in a run of its own. Whatever the cut, the converted
// paragraph must hold the conversion of its whole text, every character once, both ways and for
// every registered encoding.
#include "document_conversion.h"
#include "docx_package.h"
#include "docx_reader.h"
#include "word_runs.h"

#include <QTemporaryDir>
#include <QtTest>
#include <punjabi_font_converter.h>
#include <random>
#include <random_text.h>
#include <registry.h>
#include <unicode_encodings.h>

using namespace tolmerin;

namespace {

constexpr int kParagraphs = 40;
constexpr int kWordsPerParagraph = 12;

struct Cut
{
    QString text;
    bool bold;
};

// text cut into runs of one to three characters, each bold or not at random.
QList<Cut> cut_at_random(std::mt19937& random, const std::u32string& text)
{
    QList<Cut> cuts;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 3)(random);
        cuts.append({QString::fromStdU32String(text.substr(begin, length)),
            std::bernoulli_distribution(0.5)(random)});
        begin += length;
    }
    return cuts;
}

QByteArray document_of(const QList<QList<Cut>>& paragraphs, const QString& family)
{
    const QString fonts
        = QStringLiteral(R"(<w:rFonts w:ascii="%1" w:hAnsi="%1" w:eastAsia="%1" w:cs="%1"/>)")
              .arg(family);
    QString xml = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        "<w:body>");
    for (const QList<Cut>& paragraph : paragraphs) {
        xml += "<w:p>";
        for (const Cut& cut : paragraph)
            xml += "<w:r><w:rPr>" + fonts + (cut.bold ? "<w:b/><w:bCs/>" : "")
                + R"(</w:rPr><w:t xml:space="preserve">)" + cut.text.toHtmlEscaped()
                + "</w:t></w:r>";
        xml += "</w:p>";
    }
    return (xml + "</w:body></w:document>").toUtf8();
}

} // namespace

class TestSplitRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    const PunjabiFontConverter converter {};

    // Writes the paragraphs, cut at random, as a Word file in family, converts it into target,
    // and checks each paragraph against the conversion of its whole text from source.
    void check(const QList<std::u32string>& texts, const QString& family, std::string_view source,
        std::string_view target, std::mt19937& random)
    {
        QList<QList<Cut>> paragraphs;
        QStringList expected;
        for (const std::u32string& text : texts) {
            paragraphs.append(cut_at_random(random, text));
            expected << QString::fromStdU32String(converter.convert_font(text, source, target));
        }
        const QString name = QString::fromUtf8(target.data(), int(target.size()));
        const QString input = dir.filePath(family + "-into-" + name + ".docx");
        save_atomically(input,
            zip_archive({{QStringLiteral("word/document.xml"), document_of(paragraphs, family)}}));
        const QString output = dir.filePath(name + "-from-" + family + ".docx");
        const ConversionReport report
            = convert_document(input, output, DocumentTarget {std::string(target), name}, {});

        QCOMPARE(paragraph_texts(word_runs_in_file(output)), expected);
        if (target != kUnicodeEncoding)
            return; // runs of spaces alone hold no Gurmukhi and stay as they are
        QCOMPARE(report.counts.runs_left_alone, 0);
        QCOMPARE(read_docx_paragraphs(input), expected);
    }

private slots:
    void every_character_lands_in_one_run_data()
    {
        QTest::addColumn<QString>("encoding");
        for (const RegisteredFont& font : fontConvertorConfigs) {
            if (!is_unicode(font.config))
                QTest::newRow(font.name.data()) << QString::fromUtf8(font.name.data());
        }
    }

    void every_character_lands_in_one_run()
    {
        QFETCH(QString, encoding);
        const std::string legacy = encoding.toStdString();
        std::mt19937 random(std::hash<std::string>()(legacy));
        QList<std::u32string> unicode;
        QList<std::u32string> legacy_texts;
        for (int p = 0; p < kParagraphs; ++p) {
            std::u32string text;
            for (int w = 0; w < kWordsPerParagraph; ++w)
                text += (w > 0 ? U" " : U"") + random_word(random);
            unicode.append(text + U"।");
            legacy_texts.append(converter.convert_font(unicode.last(), kUnicodeEncoding, legacy));
        }
        check(legacy_texts, encoding, legacy, kUnicodeEncoding, random);
        check(unicode, QStringLiteral("Raavi"), kUnicodeEncoding, legacy, random);
    }
};

QTEST_GUILESS_MAIN(TestSplitRuns)
#include "tst_split_runs.moc"
