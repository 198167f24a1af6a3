#include "run_writer.h"

#include "xml_encoding.h"

#include <code_points.h>
#include <optional>

namespace tolmerin {

namespace {

// The children of w:rPr in the order the schema requires them.
// clang-format off
constexpr const char* kPropertyOrder[] = {
    "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike",
    "outline", "shadow", "emboss", "imprint", "noProof", "snapToGrid", "vanish", "webHidden",
    "color", "spacing", "w", "kern", "position", "sz", "szCs", "highlight", "u", "effect", "bdr",
    "shd", "fitText", "vertAlign", "rtl", "cs", "em", "lang", "eastAsianLayout", "specVanish",
    "oMath", "rPrChange",
};
// clang-format on

int order_of(const QString& name)
{
    for (int i = 0; i < int(std::size(kPropertyOrder)); ++i) {
        if (name == QLatin1String(kPropertyOrder[i]))
            return i;
    }
    return int(std::size(kPropertyOrder)); // unknown: after all known ones
}

void append_escaped(QString& xml, char32_t c)
{
    if (c == U'&')
        xml += QLatin1String("&amp;");
    else if (c == U'<')
        xml += QLatin1String("&lt;");
    else if (c == U'>')
        xml += QLatin1String("&gt;");
    else if (xml_can_hold(c))
        append_code_point(xml, c);
}

// Text is written out as UTF-8 this many characters at a time, never held whole as UTF-16.
constexpr int kTextPieceUnits = 1 << 15;

QByteArray bytes_of(const Story& story, const Slice& slice)
{
    return QByteArray(story.xml.constData() + slice.begin, slice.end - slice.begin);
}

class PropertiesBuilder
{
public:
    PropertiesBuilder(const Story& story, const StoryRun& run)
        : prefix_(run.prefix.isEmpty() ? QString() : run.prefix + ':')
    {
        for (const auto& [name, slice] : run.property_elements)
            elements_.append({name, story.text_of(slice)});
    }

    void set(const QString& name, const QString& xml)
    {
        elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                            [&name](const Element& element) { return element.name == name; }),
            elements_.end());
        const int order = order_of(name);
        const auto place = std::find_if(elements_.begin(), elements_.end(),
            [order](const Element& element) { return order_of(element.name) > order; });
        elements_.insert(place, {name, xml});
    }

    QString element(const QString& name, const QString& attributes = QString()) const
    {
        return '<' + prefix_ + name + attributes + "/>";
    }
    QString attribute(const char* name, const QString& value) const
    {
        QString quoted = value;
        quoted.replace('&', QLatin1String("&amp;")).replace('"', QLatin1String("&quot;"));
        quoted.replace('<', QLatin1String("&lt;"));
        return ' ' + prefix_ + QLatin1String(name) + "=\"" + quoted + '"';
    }

    // A toggle set to on, or to off where it would otherwise be on.
    void set_toggle(const char* name, bool on, std::optional<bool> now)
    {
        if (on == now.value_or(false))
            return;
        set(QLatin1String(name),
            on ? element(QLatin1String(name))
               : element(QLatin1String(name), attribute("val", "0")));
    }

    QString xml() const
    {
        QString xml = '<' + prefix_ + "rPr>";
        for (const Element& element : elements_)
            xml += element.xml;
        return xml + "</" + prefix_ + "rPr>";
    }

    const QString& prefix() const { return prefix_; }

private:
    struct Element
    {
        QString name;
        QString xml;
    };
    QString prefix_;
    QList<Element> elements_;
};

QString converted_properties(const Story& story, const StoryRun& run,
    const RunProperties& effective, const ConvertedFace& face)
{
    PropertiesBuilder builder(story, run);
    QString fonts;
    for (const char* attribute : kFontAttributes)
        fonts += builder.attribute(attribute, face.family);
    builder.set(QStringLiteral("rFonts"), builder.element(QStringLiteral("rFonts"), fonts));
    // The converted text is drawn with the properties of its new kind of character.
    const std::optional<bool> bold = face.unicode ? effective.bold : effective.bold_cs;
    const std::optional<bool> italic = face.unicode ? effective.italic : effective.italic_cs;
    const std::optional<int> size = face.unicode ? effective.size : effective.size_cs;
    if (face.unicode) {
        builder.set_toggle("bCs", bold.value_or(false), effective.bold_cs);
        builder.set_toggle("iCs", italic.value_or(false), effective.italic_cs);
    } else {
        builder.set_toggle("b", bold.value_or(false), effective.bold);
        builder.set_toggle("i", italic.value_or(false), effective.italic);
    }
    if (size) {
        for (const char* name : {"sz", "szCs"})
            builder.set(QLatin1String(name),
                builder.element(
                    QLatin1String(name), builder.attribute("val", QString::number(*size))));
    }
    return builder.xml();
}

} // namespace

QByteArray rewritten_run(const Story& story, const StoryRun& run, const PlannedPiece* begin,
    const PlannedPiece* end, const RunProperties& effective, const ConvertedFace& face)
{
    const QByteArray start_tag = bytes_of(story, run.start_tag);
    const QByteArray own_properties = bytes_of(story, run.properties);
    const QByteArray new_properties = converted_properties(story, run, effective, face).toUtf8();
    const QByteArray prefix = run.prefix.isEmpty() ? QByteArray() : run.prefix.toUtf8() + ':';
    const QByteArray text_element = prefix + (run.deleted ? "delText" : "t");
    const QByteArray end_tag = "</" + prefix + "r>";

    QByteArray xml;
    std::optional<bool> open; // whether the run being written holds converted text
    QString text; // escaped, not yet written
    bool in_text = false; // a text element is open
    const auto close_text = [&] {
        if (!in_text)
            return;
        xml += text.toUtf8() + "</" + text_element + '>';
        text.clear();
        in_text = false;
    };
    for (const PlannedPiece* piece = begin; piece != end; ++piece) {
        bool converted = piece->converted();
        if (piece->raw_item() >= 0) {
            // Anything that is no text stays with the text before it, or else after it.
            const PlannedPiece* next = std::find_if(
                piece, end, [](const PlannedPiece& later) { return later.raw_item() < 0; });
            converted = open ? *open : next != end && next->converted();
        }
        if (open != converted) {
            close_text();
            if (open)
                xml += end_tag;
            xml += start_tag + (converted ? new_properties : own_properties);
            open = converted;
        }
        if (piece->raw_item() >= 0) {
            close_text();
            xml += bytes_of(story, run.items[piece->raw_item()].raw);
            continue;
        }
        if (!in_text) {
            xml += '<' + text_element + " xml:space=\"preserve\">";
            in_text = true;
        }
        append_escaped(text, piece->c());
        if (text.size() >= kTextPieceUnits) {
            xml += text.toUtf8();
            text.clear();
        }
    }
    close_text();
    if (open)
        xml += end_tag;
    return xml;
}

} // namespace tolmerin
