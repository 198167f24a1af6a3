#include "pdf_text.h"
#include "read_error.h"
#include "text_layer_spaces.h"

#include <QFile>
#include <algorithm>
#include <code_points.h>
#include <input_file.h>
#include <memory>
#include <mupdf/fitz.h>
#include <vector>

namespace tolmerin {

namespace {

struct ContextDeleter
{
    void operator()(fz_context* context) const { fz_drop_context(context); }
};

struct TextBlock
{
    fz_rect box;
    PageSpans spans;
};

QString text_of(const fz_stext_char* c)
{
    QString text;
    if (c != nullptr)
        append_code_point(text, char32_t(c->c));
    return text;
}

// Whether the page shows the space c that MuPDF gives between previous and c->next. MuPDF gives an
// attaching sign no width and makes a space of the advance some fonts give it; where that is in
// doubt, only a gap wider than such an advance is a space.
bool page_shows_space(const fz_stext_char* previous, const fz_stext_char* c)
{
    if (previous == nullptr || c->next == nullptr
        || !space_is_doubtful(text_of(previous), text_of(c->next)))
        return true;
    return c->next->quad.ul.x - previous->quad.ur.x > kSignAdvanceShare * c->size;
}

// The spans of one block, its lines joined by line feeds.
PageSpans block_spans(fz_context* context, const fz_stext_block* block)
{
    PageSpans spans;
    const fz_font* font = nullptr;
    QString font_name;
    for (const fz_stext_line* line = block->u.t.first_line; line != nullptr; line = line->next) {
        if (!spans.empty())
            add_separator(spans, QLatin1Char('\n'));
        const fz_stext_char* previous = nullptr;
        for (const fz_stext_char* c = line->first_char; c != nullptr; previous = c, c = c->next) {
            if (c->c == ' ' && !page_shows_space(previous, c))
                continue;
            if (c->font != font) {
                font = c->font;
                font_name = font ? QString::fromUtf8(fz_font_name(context, c->font)) : QString();
            }
            add_text(spans, text_of(c), font_name);
        }
    }
    return spans;
}

PageSpans page_spans(fz_context* context, const fz_stext_page* page)
{
    std::vector<TextBlock> blocks;
    for (const fz_stext_block* block = page->first_block; block != nullptr; block = block->next) {
        if (block->type == FZ_STEXT_BLOCK_TEXT)
            blocks.push_back({block->bbox, block_spans(context, block)});
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const TextBlock& a, const TextBlock& b) {
        return a.box.y0 != b.box.y0 ? a.box.y0 < b.box.y0 : a.box.x0 < b.box.x0;
    });
    PageSpans spans;
    for (TextBlock& block : blocks) {
        if (&block != &blocks.front())
            add_separator(spans, QLatin1Char('\n'));
        for (TextSpan& span : block.spans)
            add_text(spans, span.text, span.font);
    }
    return spans;
}

// MuPDF reports failures by longjmp, so each call that can fail stands alone in a small function
// and turns a failure into a ReadError once outside fz_try.
fz_document* open_document(fz_context* context, const char* file_name, const QString& path)
{
    fz_document* document = nullptr;
    fz_var(document);
    fz_try(context)
    {
        document = fz_open_document(context, file_name);
    }
    fz_catch(context)
    {
        throw ReadError("MuPDF cannot open " + quoted_file_name(path) + ": "
            + QString::fromUtf8(fz_caught_message(context)));
    }
    return document;
}

int count_pages(fz_context* context, fz_document* document, const QString& path)
{
    int pages = 0;
    fz_var(pages);
    fz_try(context)
    {
        pages = fz_count_pages(context, document);
    }
    fz_catch(context)
    {
        throw ReadError("MuPDF cannot count the pages of " + quoted_file_name(path) + ": "
            + QString::fromUtf8(fz_caught_message(context)));
    }
    return pages;
}

fz_stext_page* load_text_page(
    fz_context* context, fz_document* document, int number, const QString& path)
{
    fz_stext_page* page = nullptr;
    fz_var(page);
    fz_try(context)
    {
        page = fz_new_stext_page_from_page_number(context, document, number, nullptr);
    }
    fz_catch(context)
    {
        throw ReadError(
            QStringLiteral("MuPDF cannot read page %1 of %2: %3")
                .arg(number + 1)
                .arg(quoted_file_name(path), QString::fromUtf8(fz_caught_message(context))));
    }
    return page;
}

struct DocumentCloser
{
    fz_context* context;
    void operator()(fz_document* document) const { fz_drop_document(context, document); }
};

} // namespace

std::vector<PageSpans> mupdf_page_spans(const QString& path)
{
    const std::unique_ptr<fz_context, ContextDeleter> owner(
        fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT));
    fz_context* context = owner.get();
    if (context == nullptr)
        throw ReadError(QStringLiteral("MuPDF cannot start"));
    // Its warnings about a damaged file would go to standard error; failures come as exceptions.
    fz_set_warning_callback(
        context, [](void*, const char*) {}, nullptr);
    fz_set_error_callback(
        context, [](void*, const char*) {}, nullptr);
    fz_register_document_handlers(context);

    const std::unique_ptr<fz_document, DocumentCloser> document(
        open_document(context, QFile::encodeName(path).constData(), path),
        DocumentCloser {context});
    const int pages = count_pages(context, document.get(), path);
    std::vector<PageSpans> spans;
    for (int i = 0; i < pages; ++i) {
        fz_stext_page* page = load_text_page(context, document.get(), i, path);
        spans.push_back(page_spans(context, page));
        fz_drop_stext_page(context, page);
    }
    return spans;
}

} // namespace tolmerin
