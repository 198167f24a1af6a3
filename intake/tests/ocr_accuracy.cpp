// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr_accuracy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <sanitize.h>
#include <vector>

namespace tolmerin {

namespace {

// Levenshtein distance over two rows.
template <typename Sequence> int edit_distance(const Sequence& a, const Sequence& b)
{
    std::vector<int> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (int i = 1; i <= int(a.size()); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= int(b.size()); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j) - 1] + 1,
                diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// Of the reference words, those the recognized words hold in the same order, marked true: the
// longest common subsequence, traced back.
std::vector<bool> words_found(const QStringList& recognized, const QStringList& reference)
{
    const auto n = std::size_t(recognized.size());
    const auto m = std::size_t(reference.size());
    std::vector<std::vector<int>> lengths(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            lengths[i][j] = recognized[int(i) - 1] == reference[int(j) - 1]
                ? lengths[i - 1][j - 1] + 1
                : std::max(lengths[i - 1][j], lengths[i][j - 1]);
    std::vector<bool> found(m, false);
    for (std::size_t i = n, j = m; i > 0 && j > 0;) {
        if (recognized[int(i) - 1] == reference[int(j) - 1]) {
            found[--j] = true;
            --i;
        } else if (lengths[i - 1][j] >= lengths[i][j - 1]) {
            --i;
        } else {
            --j;
        }
    }
    return found;
}

bool has_latin_letter(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
}

} // namespace

double OcrAccuracy::character_error_rate() const
{
    return double(character_errors) / double(std::max(1, characters));
}

OcrAccuracy& OcrAccuracy::operator+=(const OcrAccuracy& other)
{
    characters += other.characters;
    character_errors += other.character_errors;
    words += other.words;
    words_right += other.words_right;
    english_words += other.english_words;
    english_words_right += other.english_words_right;
    return *this;
}

OcrAccuracy ocr_accuracy(const QString& recognized, const QString& reference)
{
    const QString got = sanitize_unicode(recognized);
    const QString want = sanitize_unicode(reference);
    OcrAccuracy accuracy;
    const QVector<uint> want_points = want.toUcs4();
    accuracy.characters = int(want_points.size());
    accuracy.character_errors = edit_distance(got.toUcs4(), want_points);
    const QStringList reference_words = want.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const std::vector<bool> found
        = words_found(got.split(QLatin1Char(' '), Qt::SkipEmptyParts), reference_words);
    for (int i = 0; i < reference_words.size(); ++i) {
        const bool english = has_latin_letter(reference_words[i]);
        const bool right = found[std::size_t(i)];
        ++accuracy.words;
        accuracy.words_right += right;
        accuracy.english_words += english;
        accuracy.english_words_right += english && right;
    }
    return accuracy;
}

QString reference_text_of(const QString& image_path)
{
    const QFileInfo image(image_path);
    QFile file(image.dir().filePath(image.completeBaseName() + QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace tolmerin
