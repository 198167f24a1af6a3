#include "pdf_text.h"
#include "read_error.h"

#include <QFile>
#include <code_points.h>
#include <input_file.h>
#include <memory>
#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-global.h>
#include <poppler-page.h>

namespace tolmerin {

namespace {

std::unique_ptr<poppler::document> open_document(const QString& path)
{
    // Poppler's complaints about a damaged file would go to standard error; the failure itself
    // is reported through the exception below.
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!document)
        throw ReadError("Poppler cannot open " + quoted_file_name(path));
    if (document->is_locked())
        throw ReadError(quoted_file_name(path) + " is protected by a password");
    return document;
}

// Each page of path in page order, a null one where Poppler cannot make it.
template <typename PageFunction> void for_each_page(const QString& path, PageFunction page_function)
{
    const std::unique_ptr<poppler::document> document = open_document(path);
    for (int i = 0; i < document->pages(); ++i) {
        const std::unique_ptr<poppler::page> page(document->create_page(i));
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
        else if (boxes[i].has_space_after())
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
        texts << QString::fromUtf8(utf8.data(), int(utf8.size()));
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
    const std::unique_ptr<poppler::document> document = open_document(path);
    const std::unique_ptr<poppler::font_iterator> fonts(document->create_font_iterator());
    QStringList names;
    while (fonts->has_next()) {
        for (const poppler::font_info& font : fonts->next())
            names << QString::fromStdString(font.name());
    }
    names.removeDuplicates();
    return names;
}

} // namespace tolmerin
