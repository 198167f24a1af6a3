// SPDX-License-Identifier: GPL-3.0-or-later
// A window under test: its controls as the tests reach them, and dialogs the tests answer.
#pragma once

#include "app.h"
#include "scripted_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QtTest>

namespace tolmerin {

struct WindowProbe
{
    // By default the window remembers nothing, as a window of the tests should.
    explicit WindowProbe(Preferences preferences = Preferences(),
        std::unique_ptr<SecretStore> secrets = std::make_unique<SessionSecretStore>())
        : app(std::move(preferences), std::move(secrets))
    { }

    App app;
    QTextEdit* source = pane(0);
    QTextEdit* target = pane(1);
    QComboBox* dropdown = app.findChild<QComboBox*>();
    QLabel* status = app.findChild<QLabel*>("status");
    ScriptedDialogs* dialogs = install_dialogs();

    QPushButton* button(const char* name) { return app.findChild<QPushButton*>(name); }
    // A control by the name the tests give it: "source", "target", "dropdown", "status", or a
    // button's object name.
    QWidget* control(const QString& name)
    {
        if (name == QLatin1String("source"))
            return source;
        if (name == QLatin1String("target"))
            return target;
        if (name == QLatin1String("dropdown"))
            return dropdown;
        if (name == QLatin1String("status"))
            return status;
        return button(name.toLatin1());
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

private:
    QTextEdit* pane(int side)
    {
        return app.findChild<QSplitter*>()->widget(side)->findChild<QTextEdit*>();
    }
    ScriptedDialogs* install_dialogs()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* installed = scripted.get();
        app.set_dialogs(std::move(scripted));
        return installed;
    }
};

} // namespace tolmerin
