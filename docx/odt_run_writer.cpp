// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_run_writer.h"

#include "odt_xml.h"
#include "xml_encoding.h"

#include <algorithm>
#include <code_points.h>

namespace tolmerin {

namespace { } // namespace

QString rewritten_odt_run(const QString& xml, const OdtRun& run,
    const std::vector<PlannedPiece>& pieces, std::size_t begin, std::size_t end,
    const QString& text_prefix, const QString& style_name)
{
    // A part whose text namespace is the default one still needs a prefix for the attribute.
    const QString element = text_prefix.isEmpty() ? QString() : text_prefix + QLatin1Char(':');
    const QString attribute = text_prefix.isEmpty()
        ? QStringLiteral("xmlns:text=\"%1\" text:").arg(QLatin1String(kTextNamespace))
        : element;
    const QString span_start = style_name.isEmpty()
        ? QString()
        : QLatin1Char('<') + element + QLatin1String("span ") + attribute
            + QLatin1String("style-name=\"") + odt_escaped(style_name) + QLatin1String("\">");
    const QString span_end
        = style_name.isEmpty() ? QString() : QLatin1String("</") + element + QLatin1String("span>");
    const QString space = QLatin1Char('<') + element + QLatin1String("s/>");

    QString result;
    QString text;
    const auto flush_text = [&] {
        result += odt_escaped(text);
        text.clear();
    };
    // Whether a plain space here is read as one: after a character that is none.
    bool space_holds
        = begin > 0 && pieces[begin - 1].raw_item() < 0 && pieces[begin - 1].c() != U' ';
    std::optional<bool> open; // whether the text being written is converted
    for (std::size_t i = begin; i < end; ++i) {
        const PlannedPiece& piece = pieces[i];
        bool converted = piece.converted();
        if (piece.raw_item() >= 0) {
            // A space, tab or line break stays with the text before it, or else after it.
            const auto next = std::find_if(pieces.begin() + std::ptrdiff_t(i),
                pieces.begin() + std::ptrdiff_t(end),
                [](const PlannedPiece& later) { return later.raw_item() < 0; });
            converted
                = open ? *open : next != pieces.begin() + std::ptrdiff_t(end) && next->converted();
        }
        if (open != converted) {
            flush_text();
            if (open.value_or(false))
                result += span_end;
            if (converted)
                result += span_start;
            open = converted;
        }
        if (piece.raw_item() >= 0) {
            flush_text();
            const PartRange& raw = run.items[piece.raw_item()].raw;
            result.append(xml.constData() + raw.begin, raw.end - raw.begin);
            space_holds = false;
        } else if (piece.c() == U' ' && !space_holds) {
            flush_text();
            result += space;
        } else if (xml_can_hold(piece.c())) {
            append_code_point(text, piece.c());
            space_holds = piece.c() != U' ';
        }
    }
    flush_text();
    if (open.value_or(false))
        result += span_end;
    return result;
}

std::optional<PartRange> style_name_value(
    const QString& xml, const PartRange& tag, const QString& text_prefix)
{
    const QStringView start_tag = QStringView(xml).mid(tag.begin, tag.end - tag.begin);
    const QString name = (text_prefix.isEmpty() ? QStringLiteral("text") : text_prefix)
        + QLatin1String(":style-name");
    for (qsizetype at = start_tag.indexOf(name); at > 0; at = start_tag.indexOf(name, at + 1)) {
        if (!start_tag[at - 1].isSpace())
            continue; // the end of another attribute's name
        qsizetype next = at + name.size();
        const auto skip_spaces = [&] {
            while (next < start_tag.size() && start_tag[next].isSpace())
                ++next;
        };
        skip_spaces();
        if (next >= start_tag.size() || start_tag[next] != QLatin1Char('='))
            continue;
        ++next;
        skip_spaces();
        if (next >= start_tag.size())
            return std::nullopt;
        const QChar quote = start_tag[next];
        const qsizetype close = start_tag.indexOf(quote, next + 1);
        if ((quote != QLatin1Char('"') && quote != QLatin1Char('\'')) || close < 0)
            return std::nullopt;
        return PartRange {tag.begin + int(next) + 1, tag.begin + int(close)};
    }
    return std::nullopt;
}

} // namespace tolmerin
