// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line.h"

#include "accessible_labels.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tolmerin {

namespace {

// A QLabel is static text to the accessibility tree; the status line is the window's status bar.
QAccessibleInterface* status_bar_of(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String(StatusLine::staticMetaObject.className())
        || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
}

} // namespace

StatusLine::StatusLine(const QString& message, QWidget* parent)
    : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(status_bar_of), true);
    Q_UNUSED(installed);
    show_message(message);
}

void StatusLine::show_message(const QString& message)
{
    setText(message);
    // Changing the name raises the name-changed event that readers announce a status bar by.
    setAccessibleName(label_words(message));
}

} // namespace tolmerin
