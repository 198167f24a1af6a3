// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"
#include "poppler_document.h"
#include "read_error.h"
#include "text_layer_spaces.h"
#include "text_layout.h"

#include <code_points.h>
#include <input_file.h>
#include <memory>
#include <poppler-document.h>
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

// The text of box in runs of one font. Where its glyphs and code points do not pair up one to one
// (some complex scripts), the whole box takes the font of its first glyph, if any.
PageSpans spans_of(
    const poppler::text_box& box, const std::u32string& code_points, std::size_t glyphs)
{
    PageSpans spans;
    if (glyphs != code_points.size()) {
        add_text(spans, from_code_points(code_points),
            glyphs > 0 ? QString::fromStdString(box.get_font_name(0)) : QString());
        return spans;
    }
    for (std::size_t begin = 0, end = 0; begin < glyphs; begin = end) {
        const std::string font = box.get_font_name(int(begin));
        for (end = begin + 1; end < glyphs && box.get_font_name(int(end)) == font; ++end) { }
        add_text(spans,
            from_code_points(std::u32string_view(code_points).substr(begin, end - begin)),
            QString::fromStdString(font));
    }
    return spans;
}

// Where each glyph of box starts, when its glyphs and code points pair up.
std::vector<CharStart> char_starts(
    const poppler::text_box& box, const std::u32string& code_points, std::size_t glyphs)
{
    std::vector<CharStart> starts;
    if (glyphs != code_points.size())
        return starts;
    int offset = 0;
    for (std::size_t i = 0; i < glyphs; ++i) {
        starts.push_back({offset, box.char_bbox(i).left()});
        offset += code_points[i] > 0xFFFF ? 2 : 1;
    }
    return starts;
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

PageSpans page_spans(const poppler::page& page)
{
    const std::vector<poppler::text_box> boxes
        = page.text_list(poppler::page::text_list_include_font);
    std::vector<PlacedWord> words;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const poppler::text_box& box = boxes[i];
        const std::u32string code_points = to_qstring(box.text()).toStdU32String();
        const std::size_t glyphs = box.has_font_info() ? glyph_count(box) : 0;
        const poppler::rectf r = box.bbox();
        words.push_back(
            {spans_of(box, code_points, glyphs), r.left(), r.top(), r.right(), r.bottom(),
                box.get_font_size(), i + 1 < boxes.size() && page_shows_space(box, boxes[i + 1]),
                char_starts(box, code_points, glyphs)});
    }
    return lay_out_page(std::move(words));
}

} // namespace

std::vector<PageSpans> poppler_page_spans(const QString& path)
{
    const std::unique_ptr<PopplerDocument> document = open_document(path);
    std::vector<PageSpans> pages;
    for (int i = 0; i < document->pdf()->pages(); ++i) {
        // A page that Poppler cannot make gives no text.
        const std::unique_ptr<poppler::page> page(document->pdf()->create_page(i));
        pages.push_back(page ? page_spans(*page) : PageSpans());
    }
    return pages;
}

} // namespace tolmerin
