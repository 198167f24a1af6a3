// tolmerin: the window. It takes no options of its own, only files to read into the source pane
// at start (as "Open with" passes them); it remembers its settings.
#include "app.h"
#include "keychain_secret_store.h"

#include <QApplication>
#include <cstdio>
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
    QApplication::setApplicationVersion(QStringLiteral(TOLMERIN_VERSION));
    // The desktop entry's name, so that the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolmerin.Tolmerin"));
    std::printf("%s\n", qPrintable(tolmerin::intake_backends()));
    tolmerin::App window(
        tolmerin::Preferences::of_user(), std::make_unique<tolmerin::KeychainSecretStore>());
    window.show();
    if (const QStringList files = QApplication::arguments().mid(1); !files.isEmpty())
        window.read_files(files);
    return QApplication::exec();
}
