// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include "platform_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolmerin {

namespace {

QString installed_data_directory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tolmerin");
}

} // namespace

bool runs_installed()
{
    return QDir(QCoreApplication::applicationDirPath()).dirName() == QLatin1String("bin")
        && QFileInfo(installed_data_directory()).isDir();
}

QString resource_directory()
{
    return runs_installed() ? installed_data_directory() : QCoreApplication::applicationDirPath();
}

QStringList fonts_folders()
{
    return {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("fonts"),
        QDir(resource_directory()).filePath("fonts")};
}

const QString& POPPLER_PATH()
{
    static const QString path = platform_poppler_path();
    return path;
}

} // namespace tolmerin
