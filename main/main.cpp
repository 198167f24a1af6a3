// tolmerin: the window. The program takes no options of its own.
#include "app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmerin"));
    tolmerin::App window;
    window.show();
    return QApplication::exec();
}
