// SPDX-License-Identifier: GPL-3.0-or-later
// tolmerin: the window. Its command line: --help, --version (with the document readers this build
// has) and files to read into the source pane at start, as "Open with" passes them. It remembers
// its settings. The window speaks Punjabi or English; the command line English.
#include "app.h"
#include "interface_language.h"
#include "keychain_secret_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <document_reader.h>

int main(int argc, char** argv)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 scales for the screen's density by itself; Qt 5 only when asked, before the app.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmerin"));
    // The desktop entry's name, so that the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolmerin.Tolmerin"));
    QApplication::setApplicationVersion(
        QStringLiteral(TOLMERIN_VERSION "\n") + tolmerin::intake_backends());
    QCommandLineParser command_line;
    command_line.setApplicationDescription(
        QStringLiteral("Converts Unicode Gurmukhi into legacy Gurmukhi font encodings and back."));
    command_line.addHelpOption();
    command_line.addVersionOption();
    command_line.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Files to read into the source pane (PDF, Word, OpenDocument, RTF, "
                       "images, text)."),
        QStringLiteral("[FILE...]"));
    command_line.process(application);
    tolmerin::Preferences preferences = tolmerin::Preferences::of_user();
    tolmerin::install_interface_language(
        application, tolmerin::language_of_key(preferences.language()));
    tolmerin::App window(std::move(preferences), std::make_unique<tolmerin::KeychainSecretStore>());
    window.show();
    if (const QStringList files = command_line.positionalArguments(); !files.isEmpty())
        window.read_files(files);
    return QApplication::exec();
}
