// tolmerin: the window. The program takes no options of its own.
#include "app.h"

#include <QApplication>
#include <cstdio>
#include <document_reader.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmerin"));
    std::printf("%s\n", qPrintable(tolmerin::intake_backends()));
    tolmerin::App window;
    window.show();
    return QApplication::exec();
}
