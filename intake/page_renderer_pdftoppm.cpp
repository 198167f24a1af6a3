// SPDX-License-Identifier: GPL-3.0-or-later
// Pages rendered by Poppler's command-line tools from the Poppler folder, for builds without
// Poppler's C++ library: pdfinfo counts the pages and pdftoppm renders one page at a time to its
// standard output, so no page touches the disk.
#include "page_renderer.h"
#include "read_error.h"
#include "read_limits.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <input_file.h>
#include <resources.h>

namespace tolmerin {

struct PageRenderer::Document
{
    QString path; // absolute, so that a name beginning with "-" is never read as an option
    int pages = 0;
};

namespace {

QString poppler_tool(const char* name)
{
#ifdef Q_OS_WIN
    return QDir(POPPLER_PATH()).filePath(QLatin1String(name) + ".exe");
#else
    return QDir(POPPLER_PATH()).filePath(QLatin1String(name));
#endif
}

ReadError cannot_render(const QString& path, const QString& reason)
{
    return ReadError("Poppler cannot render " + quoted_file_name(path) + ": " + reason);
}

// The tools' real reason is their last complaint, after warnings such as "May not be a PDF file
// (continuing anyway)"; its "Syntax Error (123): " prefix says nothing to the user.
QString last_complaint(const QByteArray& standard_error)
{
    const QStringList lines
        = QString::fromLocal8Bit(standard_error).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return QString();
    static const QRegularExpression category(
        QStringLiteral("^[A-Za-z/ ]*(Error|Warning)( \\(\\d+\\))?: "));
    return lines.last().trimmed().remove(category);
}

// The standard output of the tool; throws ReadError with its last complaint when it fails.
QByteArray run_tool(const char* name, const QStringList& arguments, const QString& path)
{
    QProcess tool;
    tool.start(poppler_tool(name), arguments);
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0) {
        const QString reason = last_complaint(tool.readAllStandardError());
        throw cannot_render(path, reason.isEmpty() ? tool.errorString() : reason);
    }
    return tool.readAllStandardOutput();
}

// Page i's size in pixels at kRenderDpi from the points pdfinfo gives, before any pixel is made;
// an empty size when pdfinfo does not say.
QSize pixel_size(const QString& path, int i)
{
    const QString page = QString::number(i + 1);
    const QString info = QString::fromLocal8Bit(
        run_tool("pdfinfo", {QStringLiteral("-f"), page, QStringLiteral("-l"), page, path}, path));
    const QRegularExpressionMatch size = QRegularExpression(
        QStringLiteral("^Page\\s+\\d+\\s+size:\\s+([\\d.e+]+) x ([\\d.e+]+) pts"),
        QRegularExpression::MultilineOption)
                                             .match(info);
    if (!size.hasMatch())
        return QSize();
    return rendered_size(size.captured(1).toDouble(), size.captured(2).toDouble(), kRenderDpi);
}

} // namespace

bool page_renderer_available()
{
    static const bool available = QFileInfo(poppler_tool("pdftoppm")).isExecutable()
        && QFileInfo(poppler_tool("pdfinfo")).isExecutable();
    return available;
}

QString page_renderer_description()
{
    return QStringLiteral("pdftoppm in %1 (%2)")
        .arg(POPPLER_PATH(),
            page_renderer_available() ? QStringLiteral("found") : QStringLiteral("missing"));
}

PageRenderer::PageRenderer(const QString& path)
    : document_(std::make_unique<Document>())
{
    document_->path = QFileInfo(path).absoluteFilePath();
    const QString info = QString::fromLocal8Bit(run_tool("pdfinfo", {document_->path}, path));
    const QRegularExpressionMatch pages = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                                              .match(info);
    if (!pages.hasMatch())
        throw cannot_render(path, QStringLiteral("pdfinfo gives no page count"));
    document_->pages = pages.captured(1).toInt();
}

PageRenderer::~PageRenderer() = default;

int PageRenderer::count() const
{
    return document_->pages;
}

QImage PageRenderer::render(int i) const
{
    const QString before = page_oversize_reason(i, pixel_size(document_->path, i));
    if (!before.isEmpty())
        throw cannot_render(document_->path, before);
    const QString page = QString::number(i + 1);
    const QByteArray pgm = run_tool("pdftoppm",
        {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-gray"),
            QStringLiteral("-f"), page, QStringLiteral("-l"), page, document_->path},
        document_->path);
    QBuffer buffer;
    buffer.setData(pgm);
    QImageReader reader(&buffer, "PGM");
    const QString after = page_oversize_reason(i, reader.size()); // where pdfinfo gave no size
    if (!after.isEmpty())
        throw cannot_render(document_->path, after);
    const QImage image = reader.read();
    if (image.isNull())
        throw ReadError(QStringLiteral("cannot load the rendered page %1").arg(i + 1));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace tolmerin
