// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_spans.h"

#include <QHash>
#include <algorithm>
#include <code_points.h>
#include <font_encodings.h>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <script_detection.h>

namespace tolmerin {

namespace {

bool is_blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Font names looked up once each: a page names the same few fonts over and over.
class EncodingCache
{
public:
    explicit EncodingCache(const FontEncodings& fonts)
        : fonts_(fonts)
    { }
    std::string_view operator()(const QString& font)
    {
        auto it = encodings_.find(font);
        if (it == encodings_.end())
            it = encodings_.insert(font, fonts_.legacy_encoding(font));
        return *it;
    }

private:
    const FontEncodings& fonts_;
    QHash<QString, std::string_view> encodings_;
};

// spans with each span in no font split after each of its line feeds, so that each of its lines
// is read by itself.
PageSpans with_nameless_lines_apart(const PageSpans& spans)
{
    PageSpans result;
    for (const TextSpan& span : spans) {
        if (!span.font.isEmpty()) {
            result.push_back(span);
            continue;
        }
        for (int begin = 0; begin < span.text.size();) {
            const int feed = span.text.indexOf(QLatin1Char('\n'), begin);
            const int end = feed < 0 ? int(span.text.size()) : feed + 1;
            result.push_back({span.text.mid(begin, end - begin), QString()});
            begin = end;
        }
    }
    return result;
}

} // namespace

void add_text(PageSpans& spans, const QString& text, const QString& font)
{
    if (!spans.empty() && spans.back().font == font)
        spans.back().text += text;
    else
        spans.push_back({text, font});
}

void add_separator(PageSpans& spans, QChar separator)
{
    if (spans.empty())
        spans.push_back({QString(), QString()});
    spans.back().text += separator;
}

QString text_of(const PageSpans& spans)
{
    QString text;
    for (const TextSpan& span : spans)
        text += span.text;
    return text;
}

QString spans_to_unicode(
    const PageSpans& spans, const FontEncodings& fonts, const PunjabiFontConverter& converter)
{
    EncodingCache encoding_of(fonts);
    QString text;
    QString stretch;
    std::string_view stretch_encoding; // empty: kept as it is
    // Text that is Unicode Gurmukhi already (a font with a legacy name but a Unicode text layer)
    // would only be garbled by a conversion from the legacy encoding.
    const auto end_stretch = [&] {
        if (stretch_encoding.empty() || is_gurmukhi_unicode(stretch))
            text += stretch;
        else
            text += from_code_points(converter.convert_font(
                stretch.toStdU32String(), stretch_encoding, kUnicodeEncoding));
        stretch.clear();
    };
    const auto encoding_of_span = [&](const TextSpan& span) {
        if (is_blank(span.text))
            return stretch_encoding;
        return span.font.isEmpty() ? plainly_legacy_encoding(span.text) : encoding_of(span.font);
    };
    for (const TextSpan& span : with_nameless_lines_apart(spans)) {
        const std::string_view encoding = encoding_of_span(span);
        if (encoding != stretch_encoding) {
            end_stretch();
            stretch_encoding = encoding;
        }
        stretch += span.text;
    }
    end_stretch();
    return text;
}

} // namespace tolmerin
