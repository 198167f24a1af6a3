// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash.h"

#include <QTimer>
#include <QWidget>

namespace tolmerin {

namespace {

// Lives as a child of the flashing widget for as long as a flash runs.
class RunningFlash : public QObject
{
    Q_OBJECT

public:
    explicit RunningFlash(QWidget* widget)
        : QObject(widget)
        , resting_style(widget->styleSheet())
    {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, widget] {
            widget->setStyleSheet(resting_style);
            setParent(nullptr); // a flash that starts from now on remembers the style anew
            deleteLater();
        });
    }

    const QString resting_style;
    QTimer timer;
};

} // namespace

void flash_widget(QWidget* widget, const QString& color, int restore_ms)
{
    auto* flash = widget->findChild<RunningFlash*>(QString(), Qt::FindDirectChildrenOnly);
    if (flash == nullptr)
        flash = new RunningFlash(widget);
    widget->setStyleSheet(flash->resting_style + " background-color: " + color + ";");
    flash->timer.start(restore_ms);
}

} // namespace tolmerin

#include "flash.moc"
