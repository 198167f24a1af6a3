// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"
#include "read_error.h"
#include "text_layer_spaces.h"
#include "text_layout.h"

#include <QFile>
#include <algorithm>
#include <code_points.h>
#include <gurmukhi_block.h>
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

QString char_text(const fz_stext_char* c)
{
    QString text;
    if (c != nullptr)
        append_code_point(text, char32_t(c->c));
    return text;
}

// A sign that a font draws back over its letter stands where it is drawn, and MuPDF makes a space
// of what lies between it and the next letter; a space that the letters leave narrower than this
// share of the font size is none.
constexpr double kLetterGapShare = 0.1;

// Whether the page shows the space c that MuPDF gives between previous and c->next, the word so
// far reaching to word_right. MuPDF gives an attaching sign no width and makes a space of the
// advance some fonts give it; where that is in doubt, only a gap wider than such an advance is a
// space.
bool page_shows_space(const fz_stext_char* previous, const fz_stext_char* c, double word_right)
{
    if (previous == nullptr || c->next == nullptr)
        return true;
    if (space_is_doubtful(char_text(previous), char_text(c->next)))
        return c->next->quad.ul.x - previous->quad.ur.x > kSignAdvanceShare * c->size;
    if (is_dependent_sign(char32_t(previous->c)))
        return c->next->quad.ul.x - word_right > kLetterGapShare * c->size;
    return true;
}

// The name a PDF gives font; empty where it gives none and MuPDF makes one up.
QString name_of(fz_context* context, fz_font* font)
{
    if (font == nullptr)
        return QString();
    const QString name = QString::fromUtf8(fz_font_name(context, font));
    const bool made_up = name == QLatin1String("Unnamed") || name == QLatin1String("Unnamed-T3");
    return made_up ? QString() : name;
}

// The words of a page, each ended by a space or by the end of its line.
std::vector<PlacedWord> page_words(fz_context* context, const fz_stext_page* page)
{
    std::vector<PlacedWord> words;
    PlacedWord word;
    int length = 0; // of word's text
    const auto end_word = [&words, &word, &length](bool space_after) {
        if (!word.text.empty()) {
            word.space_after = space_after;
            words.push_back(std::move(word));
        }
        word = PlacedWord();
        length = 0;
    };
    const fz_font* font = nullptr;
    QString font_name;
    for (const fz_stext_block* block = page->first_block; block != nullptr; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (const fz_stext_line* line = block->u.t.first_line; line != nullptr;
             line = line->next) {
            const fz_stext_char* previous = nullptr;
            for (const fz_stext_char* c = line->first_char; c != nullptr;
                 previous = c, c = c->next) {
                // MuPDF ends a line in a space of its own, which stands before nothing.
                if (c->c == ' ') {
                    if (c->next != nullptr && page_shows_space(previous, c, word.right))
                        end_word(true);
                    continue;
                }
                if (c->font != font) {
                    font = c->font;
                    font_name = name_of(context, c->font);
                }
                const fz_rect box = fz_rect_from_quad(c->quad);
                if (word.text.empty()) {
                    word.left = box.x0;
                    word.top = box.y0;
                    word.right = box.x1;
                    word.bottom = box.y1;
                }
                const QString text = char_text(c);
                word.chars.push_back({length, double(box.x0)});
                add_text(word.text, text, font_name);
                length += int(text.size());
                word.left = std::min(word.left, double(box.x0));
                word.top = std::min(word.top, double(box.y0));
                word.right = std::max(word.right, double(box.x1));
                word.bottom = std::max(word.bottom, double(box.y1));
                word.size = std::max(word.size, double(c->size));
            }
            end_word(false);
        }
    }
    return words;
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
        spans.push_back(lay_out_page(page_words(context, page)));
        fz_drop_stext_page(context, page);
    }
    return spans;
}

} // namespace tolmerin
