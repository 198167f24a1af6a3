// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a page's words: lines left to right, columns of running text one after the other,
// table cells parted by tabs, blank lines at paragraph gaps, signs drawn apart put back.
#include "text_layout.h"

#include <QtTest>

using namespace tolmerin;

namespace {

constexpr double kSize = 10;
constexpr double kAdvance = 6; // of each character, so that a word is as wide as it is long

// A word at x, y in font "F" of kSize; width -1: as wide as its characters.
struct Word
{
    const char* text;
    double x;
    double y;
    bool space_after = true;
    double width = -1;
};

struct LayoutRow
{
    const char* name;
    std::vector<Word> words;
    const char* expected;
};

PlacedWord placed(const Word& word)
{
    const QString text = QString::fromUtf8(word.text);
    PlacedWord result;
    result.text = {{text, "F"}};
    result.left = word.x;
    result.top = word.y;
    result.right = word.x + (word.width < 0 ? kAdvance * double(text.size()) : word.width);
    result.bottom = word.y + 1.3 * kSize;
    result.size = kSize;
    result.space_after = word.space_after;
    for (int i = 0; i < text.size(); ++i)
        result.chars.push_back({i, word.x + kAdvance * i});
    return result;
}

// Lines of running text: four words a line, at x, from y on, 15 apart; the last line shorter.
std::vector<Word> running_text(const std::vector<const char*>& words, double x, double y)
{
    std::vector<Word> result;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool ends_line = i % 4 == 3 || i + 1 == words.size();
        result.push_back({words[i], x + 25 * double(i % 4), y + 15 * double(i / 4), !ends_line});
    }
    return result;
}

std::vector<Word> joined(std::vector<Word> a, const std::vector<Word>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Word> reversed(std::vector<Word> words)
{
    std::reverse(words.begin(), words.end());
    return words;
}

const std::vector<Word> kColumnOne
    = running_text({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj"}, 0, 0);
const std::vector<Word> kColumnTwo
    = running_text({"kkk", "lll", "mmm", "nnn", "ooo", "ppp", "qqq", "rrr", "sss"}, 200, 0);

// clang-format off
const LayoutRow kLayoutRows[] = {
    {"no-words",            {},                                                            ""},
    {"one-line",            {{"ਪੰਜਾਬੀ", 0, 0}, {"ਭਾਸ਼ਾ", 40, 0, false}},                     "ਪੰਜਾਬੀ ਭਾਸ਼ਾ\n"},
    {"words-in-any-order",  {{"ਭਾਸ਼ਾ", 40, 0, false}, {"ਪੰਜਾਬੀ", 0, 0}},                     "ਪੰਜਾਬੀ ਭਾਸ਼ਾ\n"},
    {"lines-top-down",      {{"ਦੂਜੀ", 0, 15, false}, {"ਪਹਿਲੀ", 0, 0, false}},                "ਪਹਿਲੀ\nਦੂਜੀ\n"},
    // A number before its heading, apart on the page but not on one of the extractor's lines.
    {"apart-without-space", {{"2.1", 0, 0, false}, {"ਭੂਮਿਕਾ", 25, 0, false}},                  "2.1 ਭੂਮਿਕਾ\n"},
    {"no-space-no-gap",     {{"ਪੜ", 0, 0, false}, {"ਨਾ", 12, 0, false}},                     "ਪੜਨਾ\n"},
    // An addak drawn higher than its word, between the two words Poppler splits it into.
    {"addak-drawn-apart",   {{"ਉ", 0, 0, false}, {"ਠਦੇ", 6, 0, false}, {"ੱ", 7, -1, false, 0}}, "ਉੱਠਦੇ\n"},
    // A bindi that stands over the start of the next cluster, its space after the word.
    {"bindi-drawn-apart",   {{"ਆਉ", 0, 0, false}, {"ਦੀ", 12, 0, false}, {"ਂ", 14, 1, true, 0},
                             {"ਹੈ", 30, 0, false}},                                        "ਆਉਂਦੀ ਹੈ\n"},
    {"columns-in-turn",     joined(kColumnOne, kColumnTwo),
                            "aaa bbb ccc ddd\neee fff ggg hhh\niii jjj\n\nkkk lll mmm nnn\nooo ppp qqq rrr\nsss\n"},
    {"columns-any-order",   reversed(joined(kColumnOne, kColumnTwo)),
                            "aaa bbb ccc ddd\neee fff ggg hhh\niii jjj\n\nkkk lll mmm nnn\nooo ppp qqq rrr\nsss\n"},
    {"table-rows",          {{"1", 0, 0, false}, {"ਨਾਮ", 50, 0, false}, {"ਅਹੁਦਾ", 150, 0, false},
                             {"2", 0, 15, false}, {"ਹਰਜੀਤ", 50, 15}, {"ਕੌਰ", 85, 15, false},
                             {"ਕਲਰਕ", 150, 15, false}},                                     "1\tਨਾਮ\tਅਹੁਦਾ\n2\tਹਰਜੀਤ ਕੌਰ\tਕਲਰਕ\n"},
    {"empty-cell-kept",     {{"1", 0, 0, false}, {"ਨਾਮ", 50, 0, false}, {"ਅਹੁਦਾ", 150, 0, false},
                             {"2", 0, 15, false}, {"ਕਲਰਕ", 150, 15, false}},                "1\tਨਾਮ\tਅਹੁਦਾ\n2\t\tਕਲਰਕ\n"},
    // The second row's name wraps in its cell up to the next, the page's space after it hiding
    // where that cell begins.
    {"cell-wraps",          {{"1", 0, 0, false}, {"ਨਾਮ", 50, 0, false}, {"ਅਹੁਦਾ", 150, 0, false},
                             {"2", 0, 20, false}, {"ਹਰਜੀਤ", 50, 20}, {"ਕੌਰ", 85, 20}, {"ਸੰਧੂ", 110, 20},
                             {"ਕਲਰਕ", 150, 20, false}, {"ਪਿੰਡ", 50, 35}, {"ਖੰਨਾ", 80, 35, false},
                             {"3", 0, 55, false}, {"ਗੁਰਪ੍ਰੀਤ", 50, 55, false}, {"ਲੇਖਾਕਾਰ", 150, 55, false}},
                            "1\tਨਾਮ\tਅਹੁਦਾ\n2\tਹਰਜੀਤ ਕੌਰ ਸੰਧੂ ਪਿੰਡ ਖੰਨਾ\tਕਲਰਕ\n3\tਗੁਰਪ੍ਰੀਤ\tਲੇਖਾਕਾਰ\n"},
    {"paragraph-gap",       {{"ਇੱਕ", 0, 0, false}, {"ਦੋ", 0, 15, false}, {"ਤਿੰਨ", 0, 40, false},
                             {"ਚਾਰ", 0, 55, false}},                                       "ਇੱਕ\nਦੋ\n\nਤਿੰਨ\nਚਾਰ\n"},
    {"even-gaps-no-blank",  {{"ਇੱਕ", 0, 0, false}, {"ਦੋ", 0, 25, false}, {"ਤਿੰਨ", 0, 50, false}}, "ਇੱਕ\nਦੋ\nਤਿੰਨ\n"},
    {"lone-wide-gap",       {{"ਇੱਕ", 0, 0, false}, {"ਦੋ", 0, 40, false}},                      "ਇੱਕ\n\nਦੋ\n"},
};
// clang-format on

} // namespace

class TestTextLayout : public QObject
{
    Q_OBJECT

private slots:
    void lays_out_data()
    {
        QTest::addColumn<int>("row");
        for (const LayoutRow& row : kLayoutRows)
            QTest::addRow("%s", row.name) << int(&row - kLayoutRows);
    }
    void lays_out()
    {
        QFETCH(int, row);
        std::vector<PlacedWord> words;
        for (const Word& word : kLayoutRows[row].words)
            words.push_back(placed(word));
        QCOMPARE(
            text_of(lay_out_page(std::move(words))), QString::fromUtf8(kLayoutRows[row].expected));
    }

    void each_word_keeps_its_fonts()
    {
        PlacedWord english = placed({"Ref.", 0, 0});
        PlacedWord split = placed({"ikqwb", 30, 0, false});
        split.text = {{"i", "AmarLipi"}, {"kqwb", "AnmolLipi"}};
        const PageSpans spans = lay_out_page({english, split});
        QCOMPARE(int(spans.size()), 3);
        QCOMPARE(spans[0].text, QStringLiteral("Ref. "));
        QCOMPARE(spans[1].font, QStringLiteral("AmarLipi"));
        QCOMPARE(spans[2].text, QStringLiteral("kqwb\n"));
    }
};

QTEST_GUILESS_MAIN(TestTextLayout)
#include "tst_text_layout.moc"
