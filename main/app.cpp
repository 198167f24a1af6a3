// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "accessible_labels.h"
#include "app_style.h"
#include "button_keys.h"
#include "converted_pane.h"
#include "flash.h"
#include "script_targets.h"
#include "settings_dialog.h"
#include "status_line.h"
#include "target_fonts.h"
#include "wrapping_row.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <resources.h>

namespace tolmerin {

namespace {

constexpr int kThrottleMs = 120;

// icon.png of the working folder, else the installed icon theme's. A missing or unreadable icon
// leaves the platform's default; nothing to report.
QIcon window_icon()
{
    const QString working_folder_icon = QStringLiteral("icon.png");
    if (QFileInfo(working_folder_icon).isFile())
        return QIcon(working_folder_icon);
    // Without a desktop's theme Qt looks in no theme at all: then the installed file itself.
    return QIcon::fromTheme(QStringLiteral("tolmerin"),
        QIcon(
            resource_directory() + QStringLiteral("/../icons/hicolor/256x256/apps/tolmerin.png")));
}

// Names the widget for the style sheet and describes it for screen readers.
void name_control(QWidget* widget, const char* object_name)
{
    widget->setObjectName(QLatin1String(object_name));
    widget->setAccessibleDescription(control_description(widget->objectName()));
}

QPushButton* make_button(const QString& text, const char* object_name)
{
    auto* button = new QPushButton;
    set_button_label(button, text);
    name_control(button, object_name);
    return button;
}

// A pane named, for screen readers, by the label above it.
template <class Pane> Pane* make_pane(const QString& label, const char* object_name)
{
    auto* pane = new Pane;
    pane->setFont(QFont(QStringLiteral("Raavi"), 12));
    // The clean-up makes a tab a blank anyway; Tab moves on, so the keyboard is never trapped.
    pane->setTabChangesFocus(true);
    // A scroll bar that came with a long paste would narrow the pane and have the whole text laid
    // out a second time.
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setAccessibleName(label);
    name_control(pane, object_name);
    return pane;
}

QLabel* make_pane_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("lbl"));
    return label;
}

// A pane with its label above and its two buttons below.
QWidget* make_panel(QLabel* label, QTextEdit* pane, QPushButton* first, QPushButton* second)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label);
    layout->addWidget(pane);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(first);
    buttons->addWidget(second);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

} // namespace

App::App(Preferences preferences_, std::unique_ptr<SecretStore> secrets_)
    : QWidget(nullptr)
    , preferences(std::move(preferences_))
    , secrets(std::move(secrets_))
{
    setWindowTitle(QStringLiteral("Tolmerin"));
    if (!restoreGeometry(preferences.window_geometry()))
        resize(1000, 680);
    setWindowIcon(window_icon());
    dialogs = std::make_unique<QtDialogs>();
    // Never started: each Start makes a worker of its own, with the settings of that moment.
    replace_worker(SpeechServiceSettings {});
    _throttle = new QTimer(this);
    _throttle->setSingleShot(true);
    // A coarse timer may fire up to 5% early (Qt 6 does), before the pause has fully run.
    _throttle->setTimerType(Qt::PreciseTimer);
    build_ui();
    int saved_label = ddFont->findData(preferences.target_label());
    if (saved_label < 0)
        saved_label = ddFont->findText(preferences.target_label());
    if (saved_label >= 0)
        ddFont->setCurrentIndex(saved_label);
    wire_signals();
    show_start_font();
}

void App::closeEvent(QCloseEvent* event)
{
    preferences.set_window_geometry(saveGeometry());
    QWidget::closeEvent(event);
}

void App::remember_folder(DialogFolder dialog, const QString& path)
{
    preferences.set_folder(dialog, QFileInfo(path).absolutePath());
}

void App::edit_settings()
{
    SettingsDialog(preferences, *secrets, this).exec();
}

void App::show_start_font()
{
    // Resolved at once, so that the first conversion has no font news to hide a status with; a
    // warning (a remembered legacy target's missing font or conversion table) is said now instead.
    const QString label = current_target_label();
    const FontResolution font = show_target_font(shown_label(label));
    apply_target_font(txtL, unicode_label());
    report_font(label, font, !font.found || lacks_conversion_table(label));
}

void App::build_ui()
{
    setStyleSheet(QString::fromUtf8(APP_STYLE_SHEET));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 8);
    root->setSpacing(6);
    build_menu(root);

    auto* header = new QVBoxLayout;
    header->setSpacing(0);
    header->setAlignment(Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("Tolmerin"));
    title->setObjectName(QStringLiteral("H1"));
    title->setAlignment(Qt::AlignHCenter);
    auto* credit = new QLabel(
        tr("Unicode Gurmukhi \u21C4 legacy Punjabi fonts, from voice, documents and scans"));
    credit->setObjectName(QStringLiteral("H2"));
    credit->setAlignment(Qt::AlignHCenter);
    header->addWidget(title);
    header->addWidget(credit);
    root->addLayout(header);

    // On a narrow screen the second group, from "Target Font:" on, wraps to a line of its own.
    auto* toolbar = new WrappingRow;
    toolbar->setContentsMargins(6, 0, 6, 0);
    toolbar->setSpacing(6);
    btnStart = make_button(tr("🎤 Start"), "start");
    btnStop = make_button(tr("\u23F9\uFE0F Stop"), "stop");
    btnStop->setEnabled(false);
    btnPause = make_button(tr("\u23F8 Pause"), "pause");
    btnPause->setEnabled(false);
    btnUpload = make_button(tr("\u2934\uFE0F Upload (PDF/DOCX/Image)"), "upload");
    ddFont = new QComboBox;
    // Shown in the interface's language; the label itself goes with each entry
    // (current_target_label).
    for (const QString& label : dropdown_labels())
        ddFont->addItem(translated_label(label), label);
    // After the fonts, under a heading that cannot be chosen: these write the text in another
    // script.
    ddFont->addItem(tr("Other scripts:"));
    qobject_cast<QStandardItemModel*>(ddFont->model())
        ->item(ddFont->count() - 1)
        ->setFlags(Qt::NoItemFlags);
    ddFont->addItems(script_target_labels());
    // All of them at once: scrolled, the list would hide the scripts below the fonts.
    ddFont->setMaxVisibleItems(ddFont->count());
    ddFont->setAccessibleName(tr("Target Font"));
    name_control(ddFont, "font");
    // Entries drawn as a view's items, not as a menu's, take the style sheet's colours.
    ddFont->setItemDelegate(new QStyledItemDelegate(ddFont));
    btnConvert = make_button(tr("🔄 Convert"), "convert");
    btnVerify = make_button(tr("\u2705 Verify"), "verify");
    btnDiff = make_button(tr("🔎 Show Diff"), "diff");
    for (QWidget* widget : {btnStart, btnStop, btnPause, btnUpload})
        toolbar->addWidget(widget);
    toolbar->addStretch(1);
    // Alt+T, the label's mnemonic, takes the keyboard to the dropdown.
    auto* font_label = new QLabel(tr("&Target Font:"));
    font_label->setBuddy(ddFont);
    toolbar->addWidget(font_label);
    for (QWidget* widget : std::initializer_list<QWidget*> {ddFont, btnConvert, btnVerify, btnDiff})
        toolbar->addWidget(widget);
    root->addLayout(toolbar);

    const QString source_label = tr("Voice / OCR (Unicode)");
    const QString target_label = tr("Converted (Target Font)");
    txtL = make_pane<QTextEdit>(source_label, "source");
    // The source is plain Unicode: a paste from a web page or Word brings its text only.
    txtL->setAcceptRichText(false);
    txtR = make_pane<ConvertedPane>(target_label, "target");
    auto* copy_source_button = make_button(tr("📋 Copy Source"), "copyL");
    auto* clear = make_button(tr("🗑\uFE0F Clear"), "clear");
    auto* copy_converted = make_button(tr("📋 Copy Converted"), "copyR");
    auto* export_to_word = make_button(tr("📄 Export to Word"), "export");
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(make_panel(make_pane_label(source_label), txtL, copy_source_button, clear));
    splitter->addWidget(
        make_panel(make_pane_label(target_label), txtR, copy_converted, export_to_word));
    splitter->setSizes({520, 480});
    root->addWidget(splitter, 1);

    status = new StatusLine(tr("Ready"));
    name_control(status, "status");
    // A long status wraps, or is cut at the edge, rather than widening the window.
    status->setWordWrap(true);
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    barTask = new QProgressBar;
    name_control(barTask, "readProgress");
    btnCancel = make_button(tr("\u2716 Cancel"), "cancelRead");
    auto* foot = new QHBoxLayout;
    foot->setSpacing(6);
    // Before the status line, so that a window wider than the screen still shows Cancel.
    foot->addWidget(barTask);
    foot->addWidget(btnCancel);
    foot->addWidget(status, 1);
    root->addLayout(foot);
    set_up_tasks();
    set_up_drops();

    on_click_flash(
        copy_source_button, [this] { copy_source(); }, QStringLiteral("#a29bfe"));
    on_click_flash(
        clear, [this] { clear_all(); }, QStringLiteral("#fab1a0"));
    // Copy Converted flashes its button itself, as its first step.
    connect(copy_converted, &QPushButton::clicked, this, &App::copy_converted_with_font);
    on_click_flash(export_to_word, [this] { export_word(); });
}

template <class Action>
void App::on_click_flash(QPushButton* button, Action action, const QString& color)
{
    connect(button, &QPushButton::clicked, this, [this, button, action, color] {
        highlight_button(button, color);
        action();
    });
}

void App::wire_signals()
{
    on_click_flash(btnConvert, [this] { update_conversion(); });
    on_click_flash(btnVerify, [this] { verify_roundtrip(); });
    on_click_flash(btnDiff, [this] { show_diff(); });
    on_click_flash(btnUpload, [this] { upload_file(); });
    on_click_flash(btnCancel, [this] { cancel_task(); });
    on_click_flash(btnStart, [this] { start_listen(); });
    on_click_flash(btnStop, [this] { stop_listen(); });
    on_click_flash(btnPause, [this] { toggle_pause(); });
    connect(txtL, &QTextEdit::textChanged, this, [this] { _throttle->start(kThrottleMs); });
    connect(ddFont, &QComboBox::currentTextChanged, this, [this] {
        preferences.set_target_label(current_target_label());
        highlight_button(ddFont);
        update_conversion();
    });
    connect(_throttle, &QTimer::timeout, this, &App::update_conversion);
    assign_button_keys(this);
}

QString App::current_target_label() const
{
    // An entry added without its label (none of the font labels) is its own label.
    const QVariant label = ddFont->currentData();
    return label.isValid() ? label.toString() : ddFont->currentText();
}

void App::set_status(const QString& m)
{
    status->show_message(m);
}

void App::set_dialogs(std::unique_ptr<Dialogs> replacement)
{
    dialogs = std::move(replacement);
}

void App::highlight_button(QWidget* button, const QString& color, int restore_ms)
{
    flash_widget(button, color, restore_ms);
}

} // namespace tolmerin
