#include "pdf_text.h"
#include "read_error.h"

#include <QFile>
#include <memory>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

namespace tolmerin {

QStringList poppler_page_texts(const QString& path)
{
    // Poppler's complaints about a damaged file would go to standard error; the failure itself
    // is reported through the exception below.
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!document)
        throw ReadError("Poppler cannot open " + path);
    if (document->is_locked())
        throw ReadError(path + " is protected by a password");
    QStringList texts;
    for (int i = 0; i < document->pages(); ++i) {
        const std::unique_ptr<poppler::page> page(document->create_page(i));
        if (!page) {
            texts << QString();
            continue;
        }
        const std::vector<char> utf8 = page->text().to_utf8();
        texts << QString::fromUtf8(utf8.data(), int(utf8.size()));
    }
    return texts;
}

} // namespace tolmerin
