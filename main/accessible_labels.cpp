#include "accessible_labels.h"

#include <QPushButton>

namespace tolmerin {

QString label_words(const QString& label)
{
    const int blank = label.indexOf(QLatin1Char(' '));
    if (blank <= 0 || label.at(0).isLetterOrNumber())
        return label;
    return label.mid(blank + 1);
}

QString control_description(const QString& object_name)
{
    for (const ControlDescription& row : CONTROL_DESCRIPTIONS) {
        if (object_name == QLatin1String(row.object_name))
            return QString::fromUtf8(row.description);
    }
    return QString();
}

void set_button_label(QPushButton* button, const QString& label)
{
    button->setText(label);
    button->setAccessibleName(label_words(label));
}

} // namespace tolmerin
