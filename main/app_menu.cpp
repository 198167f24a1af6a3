// The menu bar: the window's file actions where a desktop user looks for them.
#include "app.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tolmerin {

void App::build_menu(QVBoxLayout* root)
{
    auto* bar = new QMenuBar;
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Upload (PDF/DOCX/Image)\u2026"), this, &App::upload_file,
        QKeySequence::Open);
    file->addAction(
        QStringLiteral("Convert &Word Document\u2026"), this, &App::convert_word_document);
    file->addAction(
        QStringLiteral("&Export to Word\u2026"), this, &App::export_word, QKeySequence::Save);
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), this, &QWidget::close, QKeySequence::Quit);
    root->setMenuBar(bar);
}

} // namespace tolmerin
