// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_labels.h"

#include <QCoreApplication>
#include <QPushButton>

namespace tolmerin {

QString label_words(const QString& label)
{
    const int blank = label.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return label;
    // A pictograph ("⚠", "📁"), not a quote or a bracket that opens the words.
    const char32_t first = label.at(0).isHighSurrogate() && label.size() > 1
        ? QChar::surrogateToUcs4(label.at(0), label.at(1))
        : label.at(0).unicode();
    const QChar::Category category = QChar::category(first);
    if (category < QChar::Symbol_Math || category > QChar::Symbol_Other)
        return label;
    return label.mid(blank + 1);
}

QString control_description(const QString& object_name)
{
    for (const ControlDescription& row : CONTROL_DESCRIPTIONS) {
        if (object_name == QLatin1String(row.object_name))
            return QCoreApplication::translate("ControlDescriptions", row.description);
    }
    return QString();
}

void set_button_label(QPushButton* button, const QString& label)
{
    button->setText(label);
    button->setAccessibleName(label_words(label));
}

} // namespace tolmerin
