// Drops of local files on the widgets it watches: the first file's path goes to the window,
// which reads it as Upload does. Drops of anything else (text, web links) pass on untouched.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tolmerin {

class FileDropFilter : public QObject
{
public:
    FileDropFilter(std::function<void(const QString&)> read_file, QObject* parent);

    // Watches widget, and makes it take drops; for a QTextEdit, pass its viewport.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> read_file_;
};

} // namespace tolmerin
