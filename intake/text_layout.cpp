// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layout.h"

#include "text_layer_spaces.h"

#include <algorithm>
#include <cmath>
#include <gurmukhi_block.h>
#include <optional>

namespace tolmerin {

namespace {

// Gaps and distances in sizes of the font beside them.
constexpr double kGutterShare = 1.0; // the narrowest gap that parts columns or table cells
constexpr double kRunBreakShare = 2.0; // a wider gap below a line of columns ends them
constexpr double kFullLineShare = 2.0; // a line of running text ends this near its column's edge
constexpr int kRunningTextWords = 3; // and holds at least these many words
constexpr double kParagraphGapShare = 0.6; // a paragraph's gap is this much wider than line gaps
constexpr double kLoneGapShare = 1.5; // a gap without line gaps beside it parts paragraphs so wide
constexpr double kSignReachShare = 0.5; // how far beside its word a sign drawn apart may stand
constexpr double kAlignShare = 0.1; // how far apart the starts of words in one column may be
constexpr double kRowGapShare = 0.1; // a cell's lines stand closer than rows: no padding between
// Columns within columns are read so deep, and no deeper: a damaged page could nest them without
// end.
constexpr int kColumnDepth = 4;

using Words = std::vector<PlacedWord*>;

// Words whose middles lie within the height of the first, left to right.
struct Line
{
    Words words;
    double top;
    double bottom;
    double size;
};

// Between two x positions, no word nor the space after one.
struct Gap
{
    double left;
    double right;
};

// A line of the laid out text, where the page has it. table: the number of the table whose row it
// is, or -1.
struct LaidLine
{
    PageSpans text;
    double top;
    double bottom;
    double size;
    int table;
};

struct Layout
{
    std::vector<LaidLine> lines;
    int tables = 0;
    int depth = 0; // of the columns being laid out
};

double middle(const PlacedWord& word)
{
    return (word.top + word.bottom) / 2;
}

bool has_letter(const PlacedWord& word)
{
    const QString text = text_of(word.text);
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool is_sign_only(const PlacedWord& word)
{
    const QString text = text_of(word.text);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return is_dependent_sign(c.unicode());
    });
}

std::vector<Line> lines_of(Words words)
{
    std::stable_sort(words.begin(), words.end(),
        [](const PlacedWord* a, const PlacedWord* b) { return middle(*a) < middle(*b); });
    std::vector<Line> lines;
    double band_bottom = 0;
    for (PlacedWord* word : words) {
        if (lines.empty() || middle(*word) > band_bottom) {
            lines.push_back({{}, word->top, word->bottom, word->size});
            band_bottom = word->bottom;
        }
        Line& line = lines.back();
        line.words.push_back(word);
        line.top = std::min(line.top, word->top);
        line.bottom = std::max(line.bottom, word->bottom);
        line.size = std::max(line.size, word->size);
    }
    for (Line& line : lines) {
        std::stable_sort(line.words.begin(), line.words.end(),
            [](const PlacedWord* a, const PlacedWord* b) { return a->left < b->left; });
    }
    return lines;
}

// spans with inserted put in at offset of their text.
PageSpans with_inserted(const PageSpans& spans, int offset, const PageSpans& inserted)
{
    PageSpans result;
    const auto add = [&result](const QString& text, const QString& font) {
        if (!text.isEmpty())
            add_text(result, text, font);
    };
    const auto add_inserted = [&] {
        for (const TextSpan& span : inserted)
            add(span.text, span.font);
    };
    int at = 0;
    bool done = false;
    for (const TextSpan& span : spans) {
        const int split = offset - at;
        if (!done && split <= int(span.text.size())) {
            add(span.text.left(split), span.font);
            add_inserted();
            add(span.text.mid(split), span.font);
            done = true;
        } else {
            add(span.text, span.font);
        }
        at += int(span.text.size());
    }
    if (!done)
        add_inserted();
    return result;
}

// Where in host a sign drawn from x goes: at the start of one of its clusters or at its end,
// whichever is nearest. A cluster starts with a character that is no sign.
int offset_for_sign(const PlacedWord& host, double x)
{
    const QString text = text_of(host.text);
    int offset = x - host.left <= host.right - x ? 0 : int(text.size());
    double distance = std::min(std::abs(x - host.left), std::abs(host.right - x));
    for (const CharStart& c : host.chars) {
        if (c.offset <= 0 || c.offset >= int(text.size())
            || is_dependent_sign(text[c.offset].unicode()) || std::abs(x - c.x) >= distance)
            continue;
        offset = c.offset;
        distance = std::abs(x - c.x);
    }
    return offset;
}

// The word of letters, a line's words without signs drawn apart, that sign stands over or beside
// within reach; none if none.
PlacedWord* host_of(const PlacedWord& sign, const Words& letters)
{
    const auto after = std::upper_bound(letters.begin(), letters.end(), sign.left,
        [](double x, const PlacedWord* word) { return x < word->left; });
    PlacedWord* host = nullptr;
    double distance = kSignReachShare * sign.size;
    if (after != letters.end() && (*after)->left - sign.left <= distance) {
        host = *after;
        distance = (*after)->left - sign.left;
    }
    if (after != letters.begin() && std::max(0.0, sign.left - (*(after - 1))->right) <= distance)
        host = *(after - 1);
    return host;
}

// The words of the page's lines, each sign drawn apart from its word put into that word.
Words with_signs_in_words(const std::vector<Line>& lines)
{
    Words words;
    for (const Line& line : lines) {
        Words letters;
        std::copy_if(line.words.begin(), line.words.end(), std::back_inserter(letters),
            [](const PlacedWord* word) { return !is_sign_only(*word); });
        for (PlacedWord* word : line.words) {
            PlacedWord* host = is_sign_only(*word) ? host_of(*word, letters) : nullptr;
            if (host == nullptr) {
                words.push_back(word);
                continue;
            }
            const int offset = offset_for_sign(*host, word->left);
            const int length = int(text_of(word->text).size());
            host->text = with_inserted(host->text, offset, word->text);
            for (CharStart& c : host->chars)
                c.offset += c.offset >= offset ? length : 0;
            host->space_after = host->space_after || word->space_after;
        }
    }
    return words;
}

// The stretches of x that the words of line cover, each with the space after it.
std::vector<Gap> covered_by(const Line& line)
{
    std::vector<Gap> covered;
    const Words& words = line.words;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const bool spaced = words[w]->space_after && w + 1 < words.size();
        covered.push_back({words[w]->left,
            spaced ? std::max(words[w]->right, words[w + 1]->left) : words[w]->right});
    }
    return covered;
}

// pieces left to right, those less than gutter apart made one: what is left between them is a
// gutter each, and there are few.
std::vector<Gap> merged(std::vector<Gap> pieces, double gutter)
{
    std::sort(
        pieces.begin(), pieces.end(), [](const Gap& a, const Gap& b) { return a.left < b.left; });
    std::vector<Gap> result;
    for (const Gap& piece : pieces) {
        if (!result.empty() && piece.left - result.back().right < gutter)
            result.back().right = std::max(result.back().right, piece.right);
        else
            result.push_back(piece);
    }
    return result;
}

// The gaps between stretches that merged left apart.
std::vector<Gap> gutters_between(const std::vector<Gap>& covered)
{
    std::vector<Gap> gutters;
    for (std::size_t i = 1; i < covered.size(); ++i)
        gutters.push_back({covered[i - 1].right, covered[i].left});
    return gutters;
}

// Lines [begin, end) that are laid out alike: lines without gutters, or lines that keep gutters
// between them all, with no wide gap between one and the next.
struct Run
{
    std::size_t begin;
    std::size_t end;
    std::vector<Gap> gutters;
};

Run run_from(const std::vector<Line>& lines, std::size_t begin)
{
    double size = lines[begin].size;
    std::vector<Gap> covered = merged(covered_by(lines[begin]), kGutterShare * size);
    Run run {begin, begin + 1, gutters_between(covered)};
    for (; run.end < lines.size(); ++run.end) {
        const Line& last = lines[run.end - 1];
        const Line& next = lines[run.end];
        std::vector<Gap> next_covered = covered_by(next);
        if (run.gutters.empty()) {
            if (merged(next_covered, kGutterShare * next.size).size() > 1)
                break;
            continue;
        }
        if (next.top - last.bottom > kRunBreakShare * std::max(last.size, next.size))
            break;
        next_covered.insert(next_covered.end(), covered.begin(), covered.end());
        const double joined_size = std::max(size, next.size);
        std::vector<Gap> joined = merged(std::move(next_covered), kGutterShare * joined_size);
        if (joined.size() < 2)
            break;
        covered = std::move(joined);
        size = joined_size;
        run.gutters = gutters_between(covered);
    }
    return run;
}

std::size_t column_of(const PlacedWord& word, const std::vector<Gap>& gutters)
{
    return std::size_t(std::count_if(gutters.begin(), gutters.end(),
        [&word](const Gap& gutter) { return gutter.right <= word.left; }));
}

// The words of a line, each column's apart.
std::vector<Words> cells_of(const Line& line, const std::vector<Gap>& gutters)
{
    std::vector<Words> cells(gutters.size() + 1);
    for (PlacedWord* word : line.words)
        cells[column_of(*word, gutters)].push_back(word);
    return cells;
}

// Whether every column of run holds running text rather than table cells: at least two lines,
// and of them at least half full lines of several words that wrap at the column's edge.
bool holds_running_text(const std::vector<Line>& lines, const Run& run)
{
    const std::vector<Gap>& gutters = run.gutters;
    for (std::size_t column = 0; column <= gutters.size(); ++column) {
        std::vector<Words> cells;
        double edge = 0;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            cells.push_back(cells_of(lines[i], gutters)[column]);
            if (!cells.back().empty())
                edge = std::max(edge, cells.back().back()->right);
        }
        int filled = 0;
        int full = 0;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const Words& cell = cells[i - run.begin];
            if (cell.empty())
                continue;
            ++filled;
            const auto words = std::count_if(
                cell.begin(), cell.end(), [](const PlacedWord* word) { return has_letter(*word); });
            if (words >= kRunningTextWords
                && cell.back()->right >= edge - kFullLineShare * lines[i].size)
                ++full;
        }
        if (filled < 2 || 2 * full < filled)
            return false;
    }
    return true;
}

// Whether the page shows a space between two words of a line, a before b: the extractor saw one,
// or they stand further apart than a sign's advance. An extractor sees a space only between words
// it puts on one line, and a number may stand apart before its heading, a bullet before its item.
bool spaced(const PlacedWord& a, const PlacedWord& b)
{
    return a.space_after || b.left - a.right > kSignAdvanceShare * std::max(a.size, b.size);
}

void add_words(PageSpans& text, const Words& words)
{
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (const TextSpan& span : words[w]->text)
            add_text(text, span.text, span.font);
        if (w + 1 < words.size() && spaced(*words[w], *words[w + 1]))
            add_separator(text, QLatin1Char(' '));
    }
}

void add_line(Layout& layout, const Line& line, PageSpans text)
{
    layout.lines.push_back({std::move(text), line.top, line.bottom, line.size, -1});
}

void lay_out_region(Words words, Layout& layout);

void lay_out_columns(const std::vector<Line>& lines, const Run& run, Layout& layout)
{
    std::vector<Words> columns(run.gutters.size() + 1);
    for (std::size_t i = run.begin; i < run.end; ++i) {
        for (PlacedWord* word : lines[i].words)
            columns[column_of(*word, run.gutters)].push_back(word);
    }
    ++layout.depth;
    for (Words& column : columns)
        lay_out_region(std::move(column), layout);
    --layout.depth;
}

// The gap from line a down to line b in font sizes.
double gap_between(const Line& a, const Line& b)
{
    return (b.top - a.bottom) / std::max({a.size, b.size, 1.0});
}

// run's gutters and the column starts that a narrower gap hides, as where a cell's text wraps up
// to the next cell: an x where in two lines or more a word begins that no space joins to the word
// before it, and that no word of the run covers but those beginning there.
std::vector<Gap> with_column_starts(const std::vector<Line>& lines, const Run& run)
{
    std::vector<Gap> boxes;
    std::vector<double> starts;
    double tolerance = 0;
    for (std::size_t i = run.begin; i < run.end; ++i) {
        const Words& words = lines[i].words;
        tolerance = std::max(tolerance, kAlignShare * lines[i].size);
        for (std::size_t w = 0; w < words.size(); ++w) {
            boxes.push_back({words[w]->left, words[w]->right});
            if (w > 0 && !words[w - 1]->space_after)
                starts.push_back(words[w]->left);
        }
    }
    const std::vector<Gap> covered = merged(std::move(boxes), tolerance);
    const auto is_free_start = [&covered, tolerance](double x) {
        const auto after = std::upper_bound(covered.begin(), covered.end(), x + tolerance,
            [](double at, const Gap& stretch) { return at < stretch.left; });
        return after != covered.begin() && (after - 1)->left > covered.front().left
            && x - (after - 1)->left <= tolerance;
    };
    const auto is_gutter_edge = [&run, tolerance](double x) {
        return std::any_of(run.gutters.begin(), run.gutters.end(), [x, tolerance](const Gap& g) {
            return x >= g.left - tolerance && x <= g.right + tolerance;
        });
    };
    std::sort(starts.begin(), starts.end());
    std::vector<Gap> columns = run.gutters;
    for (std::size_t i = 0, end = 0; i < starts.size(); i = end) {
        for (end = i + 1; end < starts.size() && starts[end] - starts[i] <= tolerance; ++end) { }
        if (end - i >= 2 && is_free_start(starts[i]) && !is_gutter_edge(starts[i]))
            columns.push_back({starts[i], starts[i]});
    }
    std::sort(
        columns.begin(), columns.end(), [](const Gap& a, const Gap& b) { return a.left < b.left; });
    return columns;
}

// A row of a table: each cell's words, line by line.
struct Row
{
    std::vector<std::vector<Words>> cells;
    double top;
    double bottom;
    double size;
};

// The narrowest gap between two lines that both begin a row, their first cells holding words.
std::optional<double> row_gap(
    const std::vector<Line>& lines, const Run& run, const std::vector<std::vector<Words>>& cells)
{
    std::optional<double> gap;
    for (std::size_t i = run.begin + 1; i < run.end; ++i) {
        if (cells[i - run.begin - 1].front().empty() || cells[i - run.begin].front().empty())
            continue;
        const double between = gap_between(lines[i - 1], lines[i]);
        gap = gap ? std::min(*gap, between) : between;
    }
    return gap;
}

// Each row a line, its cells parted by tabs up to its last cell that holds a word. A line whose
// first cell is empty and that stands closer to the line above than rows stand apart continues
// the row above, its cells' words after those of that row's.
void lay_out_table(const std::vector<Line>& lines, const Run& run, Layout& layout)
{
    const std::vector<Gap> columns = with_column_starts(lines, run);
    std::vector<std::vector<Words>> cells;
    for (std::size_t i = run.begin; i < run.end; ++i)
        cells.push_back(cells_of(lines[i], columns));
    const std::optional<double> rows_apart = row_gap(lines, run, cells);
    std::vector<Row> rows;
    for (std::size_t i = run.begin; i < run.end; ++i) {
        const std::vector<Words>& line_cells = cells[i - run.begin];
        const bool continues = !rows.empty() && line_cells.front().empty() && rows_apart
            && gap_between(lines[i - 1], lines[i]) < *rows_apart - kRowGapShare;
        if (!continues)
            rows.push_back({std::vector<std::vector<Words>>(line_cells.size()), lines[i].top,
                lines[i].bottom, lines[i].size});
        Row& row = rows.back();
        for (std::size_t c = 0; c < line_cells.size(); ++c) {
            if (!line_cells[c].empty())
                row.cells[c].push_back(line_cells[c]);
        }
        row.bottom = std::max(row.bottom, lines[i].bottom);
        row.size = std::max(row.size, lines[i].size);
    }
    const int table = layout.tables++;
    for (const Row& row : rows) {
        std::size_t count = row.cells.size();
        while (count > 0 && row.cells[count - 1].empty())
            --count;
        PageSpans text;
        for (std::size_t c = 0; c < count; ++c) {
            if (c > 0)
                add_separator(text, QLatin1Char('\t'));
            for (const Words& part : row.cells[c]) {
                if (&part != &row.cells[c].front())
                    add_separator(text, QLatin1Char(' '));
                add_words(text, part);
            }
        }
        layout.lines.push_back({std::move(text), row.top, row.bottom, row.size, table});
    }
}

void lay_out_region(Words words, Layout& layout)
{
    const std::vector<Line> lines = lines_of(std::move(words));
    for (std::size_t begin = 0; begin < lines.size();) {
        const Run run = run_from(lines, begin);
        if (run.gutters.empty()) {
            for (std::size_t i = run.begin; i < run.end; ++i) {
                PageSpans text;
                add_words(text, lines[i].words);
                add_line(layout, lines[i], std::move(text));
            }
        } else if (layout.depth < kColumnDepth && holds_running_text(lines, run)) {
            lay_out_columns(lines, run, layout);
        } else {
            lay_out_table(lines, run, layout);
        }
        begin = run.end;
    }
}

// The gap from a down to b in font sizes; none when b starts no lower than a, in a new column.
std::optional<double> gap_below(const LaidLine& a, const LaidLine& b)
{
    if (b.top <= a.top)
        return std::nullopt;
    return (b.top - a.bottom) / std::max({a.size, b.size, 1.0});
}

// Whether a blank line goes before lines[i]: it begins a column, or stands further below the
// line before than the lines around them stand apart. Rows of one table stay together.
bool parts_paragraphs(const std::vector<LaidLine>& lines, std::size_t i)
{
    const LaidLine& a = lines[i - 1];
    const LaidLine& b = lines[i];
    const std::optional<double> gap = gap_below(a, b);
    if (!gap)
        return true;
    if (a.table >= 0 && a.table == b.table)
        return false;
    std::optional<double> around;
    const auto consider = [&around](std::optional<double> other) {
        if (other)
            around = around ? std::min(*around, *other) : *other;
    };
    if (i >= 2)
        consider(gap_below(lines[i - 2], a));
    if (i + 1 < lines.size())
        consider(gap_below(b, lines[i + 1]));
    return around ? *gap - *around >= kParagraphGapShare : *gap >= kLoneGapShare;
}

} // namespace

PageSpans lay_out_page(std::vector<PlacedWord> words)
{
    Words all;
    for (PlacedWord& word : words) {
        // A damaged page may place a word nowhere, and sorting by such a place is undefined.
        const bool placed = std::isfinite(word.left) && std::isfinite(word.top)
            && std::isfinite(word.right) && std::isfinite(word.bottom) && std::isfinite(word.size);
        if (placed && !text_of(word.text).isEmpty())
            all.push_back(&word);
    }
    Layout layout;
    lay_out_region(with_signs_in_words(lines_of(std::move(all))), layout);
    PageSpans text;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (i > 0 && parts_paragraphs(layout.lines, i))
            add_separator(text, QLatin1Char('\n'));
        for (const TextSpan& span : layout.lines[i].text)
            add_text(text, span.text, span.font);
        add_separator(text, QLatin1Char('\n'));
    }
    return text;
}

} // namespace tolmerin
