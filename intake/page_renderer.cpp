#include "page_renderer.h"

#include "read_error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <resources.h>

namespace tolmerin {

namespace {

QString pdftoppm_path()
{
#ifdef Q_OS_WIN
    return QDir(POPPLER_PATH()).filePath(QStringLiteral("pdftoppm.exe"));
#else
    return QDir(POPPLER_PATH()).filePath(QStringLiteral("pdftoppm"));
#endif
}

// pdftoppm numbers its pages page-1, page-01 or page-001, as the page count needs.
int page_number(const QString& file_name)
{
    return QFileInfo(file_name).completeBaseName().section('-', -1).toInt();
}

} // namespace

bool page_renderer_available()
{
    static const bool available = QFileInfo(pdftoppm_path()).isExecutable();
    return available;
}

RenderedPages::RenderedPages(const QString& path)
{
    if (!folder_.isValid())
        throw ReadError("cannot create a temporary folder for the pages: " + folder_.errorString());
    QProcess pdftoppm;
    // The absolute path keeps a file name that begins with "-" from being read as an option.
    pdftoppm.start(pdftoppm_path(),
        {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-gray"),
            QFileInfo(path).absoluteFilePath(), folder_.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(-1) || pdftoppm.exitStatus() != QProcess::NormalExit
        || pdftoppm.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(pdftoppm.readAllStandardError()).trimmed();
        throw ReadError("Poppler cannot render " + path + ": "
            + (reason.isEmpty() ? pdftoppm.errorString() : reason));
    }
    page_files_ = QDir(folder_.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files);
    std::sort(page_files_.begin(), page_files_.end(),
        [](const QString& a, const QString& b) { return page_number(a) < page_number(b); });
}

QImage RenderedPages::page(int i) const
{
    QImage image(QDir(folder_.path()).filePath(page_files_.at(i)));
    if (image.isNull())
        throw ReadError(QStringLiteral("cannot load the rendered page %1").arg(i + 1));
    return image;
}

} // namespace tolmerin
