#include "pdf_text.h"
#include "poppler_document.h"
#include "read_error.h"
#include "text_layer_spaces.h"

#include <code_points.h>
#include <input_file.h>
#include <memory>
#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-global.h>
#include <poppler-page.h>

namespace tolmerin {

namespace {

std::unique_ptr<PopplerDocument> open_document(const QString& path)
{
    // Poppler's complaints about a damaged file would go to standard error; the failure itself
    // is reported through the exception below.
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    auto document = std::make_unique<PopplerDocument>(path);
    if (!document->pdf())
        throw ReadError("Poppler cannot open " + quoted_file_name(path));
    if (document->pdf()->is_locked())
        throw ReadError(quoted_file_name(path) + " is protected by a password");
    return document;
}

// Each page of path in page order, a null one where Poppler cannot make it.
template <typename PageFunction> void for_each_page(const QString& path, PageFunction page_function)
{
    const std::unique_ptr<PopplerDocument> document = open_document(path);
    for (int i = 0; i < document->pdf()->pages(); ++i) {
        const std::unique_ptr<poppler::page> page(document->pdf()->create_page(i));
        page_function(page.get());
    }
}

QString to_qstring(const poppler::ustring& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), int(text.size()));
}

// The glyphs of box that char_bbox and get_font_name know; a glyph outside a box does not exist.
std::size_t glyph_count(const poppler::text_box& box)
{
    // Past the last glyph, char_bbox gives the rectangle (0, 0, 0, 0).
    const auto is_past_end
        = [](const poppler::rectf& r) { return r.x() == 0 && r.y() == 0 && r.is_empty(); };
    std::size_t count = 0;
    while (!is_past_end(box.char_bbox(count)))
        ++count;
    return count;
}

// Adds the text of box in runs of one font. Where its glyphs and code points do not pair up one
// to one (some complex scripts), the whole box takes the font of its first glyph, if any.
void add_box(PageSpans& spans, const poppler::text_box& box)
{
    const QString text = to_qstring(box.text());
    const std::u32string code_points = text.toStdU32String();
    const std::size_t glyphs = box.has_font_info() ? glyph_count(box) : 0;
    if (glyphs != code_points.size()) {
        add_text(
            spans, text, glyphs > 0 ? QString::fromStdString(box.get_font_name(0)) : QString());
        return;
    }
    for (std::size_t begin = 0, end = 0; begin < glyphs; begin = end) {
        const std::string font = box.get_font_name(int(begin));
        for (end = begin + 1; end < glyphs && box.get_font_name(int(end)) == font; ++end) { }
        add_text(spans,
            from_code_points(std::u32string_view(code_points).substr(begin, end - begin)),
            QString::fromStdString(font));
    }
}

// Whether the page shows the space that Poppler reports after box, before next. Poppler gives an
// attaching sign no width, so the advance some fonts give it reads as a gap; where that is in
// doubt, only a gap wider than such an advance is a space.
bool page_shows_space(const poppler::text_box& box, const poppler::text_box& next)
{
    if (!box.has_space_after())
        return false;
    if (!space_is_doubtful(to_qstring(box.text()), to_qstring(next.text())))
        return true;
    return next.bbox().left() - box.bbox().right() > kSignAdvanceShare * box.get_font_size();
}

// text, a page's text as Poppler gives it, without the spaces between two of boxes, its words,
// that the page does not show. A word not found in text leaves the spaces around it alone.
QString without_unshown_spaces(const QString& text, const std::vector<poppler::text_box>& boxes)
{
    QString mended;
    int copied = 0; // text before this is in mended, or dropped
    int searched = 0; // where the next word is looked for
    int previous_end = -1; // where the previous word ends in text; -1: not found
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString word = to_qstring(boxes[i].text());
        const int at = word.isEmpty() ? -1 : text.indexOf(word, searched);
        if (at >= 0 && previous_end >= 0 && at == previous_end + 1
            && text[previous_end] == QLatin1Char(' ')
            && !page_shows_space(boxes[i - 1], boxes[i])) {
            mended += text.mid(copied, previous_end - copied);
            copied = previous_end + 1;
        }
        previous_end = at < 0 ? -1 : at + int(word.size());
        searched = std::max(searched, previous_end);
    }
    return mended + text.mid(copied);
}

// Whether text has a space that page_shows_space may doubt, so that its words must be read.
bool has_doubtful_space(const QString& text)
{
    for (int i = text.indexOf(QLatin1Char(' ')); i > 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char(' '), i + 1)) {
        if (space_is_doubtful(text.mid(i - 1, 1), text.mid(i + 1, 1)))
            return true;
    }
    return false;
}

// True when next stands on another line than box: its middle outside box's height, or left of
// box's start, as where a new column or block begins.
bool starts_new_line(const poppler::text_box& box, const poppler::text_box& next)
{
    const poppler::rectf a = box.bbox();
    const poppler::rectf b = next.bbox();
    const double middle = (b.top() + b.bottom()) / 2;
    return middle < a.top() || middle > a.bottom() || b.left() < a.left();
}

PageSpans page_spans(const poppler::page& page)
{
    const std::vector<poppler::text_box> boxes
        = page.text_list(poppler::page::text_list_include_font);
    PageSpans spans;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        add_box(spans, boxes[i]);
        if (i + 1 == boxes.size() || starts_new_line(boxes[i], boxes[i + 1]))
            add_separator(spans, QLatin1Char('\n'));
        else if (page_shows_space(boxes[i], boxes[i + 1]))
            add_separator(spans, QLatin1Char(' '));
    }
    return spans;
}

} // namespace

QStringList poppler_page_texts(const QString& path)
{
    QStringList texts;
    for_each_page(path, [&texts](const poppler::page* page) {
        if (!page) {
            texts << QString();
            return;
        }
        const std::vector<char> utf8 = page->text().to_utf8();
        // Poppler ends its lines as the system does, CR LF on Windows; the text's are line feeds.
        const QString text = QString::fromUtf8(utf8.data(), int(utf8.size()))
                                 .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // Its words are read only where a space is in doubt: that takes far longer.
        texts << (has_doubtful_space(text) ? without_unshown_spaces(
                      text, page->text_list(poppler::page::text_list_include_font))
                                           : text);
    });
    return texts;
}

std::vector<PageSpans> poppler_page_spans(const QString& path)
{
    std::vector<PageSpans> pages;
    for_each_page(path, [&pages](const poppler::page* page) {
        pages.push_back(page ? page_spans(*page) : PageSpans());
    });
    return pages;
}

QStringList poppler_font_names(const QString& path)
{
    const std::unique_ptr<PopplerDocument> document = open_document(path);
    const std::unique_ptr<poppler::font_iterator> fonts(document->pdf()->create_font_iterator());
    QStringList names;
    while (fonts->has_next()) {
        for (const poppler::font_info& font : fonts->next())
            names << QString::fromStdString(font.name());
    }
    names.removeDuplicates();
    return names;
}

} // namespace tolmerin
