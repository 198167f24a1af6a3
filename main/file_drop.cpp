// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tolmerin {

namespace {

// The local files a drop carries, in order.
QStringList dropped_files(const QMimeData* mime)
{
    QStringList files;
    if (mime == nullptr || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

FileDropFilter::FileDropFilter(std::function<void(const QStringList&)> read_files, QObject* parent)
    : QObject(parent)
    , read_files_(std::move(read_files))
{ }

void FileDropFilter::watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (dropped_files(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = dropped_files(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->acceptProposedAction();
        // After the drop has ended: reading may show a message box, which must not open
        // inside the platform's drag and drop.
        QMetaObject::invokeMethod(
            this, [this, paths] { read_files_(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolmerin
