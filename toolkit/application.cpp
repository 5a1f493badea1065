// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "accessibility.h"
#include "core/shell_text.h"
#include "guard.h"
#include "platform/startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QWidget>

namespace toolkit {

namespace {
// The classic desktop's default system colours: what the forms mean by the
// window-text colour and the button face. Taken from the desktop's scheme
// instead, a dark one would put white digits on the forms' white boxes.
QPalette classicPalette()
{
    const QColor black(0, 0, 0), white(255, 255, 255), face(192, 192, 192), shadow(128, 128, 128);
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? shadow : black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, disabled ? face : white);
        p.setColor(group, QPalette::AlternateBase, QColor(224, 224, 224));
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::BrightText, white);
        // Selection and focus frame: navy under white text, readable on
        // every background the forms set.
        p.setColor(group, QPalette::Highlight, disabled ? shadow : QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, shadow);
    }
    return p;
}

// The forms name the original desktop's fonts. Where a machine lacks one, its
// stand-in takes its place (Qt looks at substitutes only for a family it does
// not have): Liberation Sans, Arial's metric twin, for "Arial", and Comic
// Neue for "Balloon"; "MS Sans Serif" as the system has it.
void installStandInFonts()
{
    platform::installFonts();
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Balloon"), QStringLiteral("Comic Neue"));
}
} // namespace

void initApplication(QApplication &app)
{
    // One look on every desktop, whatever theme the machine has: the style,
    // the system colours and the dialogs' font ("MS Sans Serif" 11 px).
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(classicPalette());
    installStandInFonts();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    app.setApplicationName(QString::fromStdString(core::titleFromPath(path)));
    app.setDesktopFileName(QStringLiteral(CONTARELLO_APP_ID));
    installAccessibility();
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/contarello/icon.png")));
}

namespace {
class FirstPaintFilter : public QObject
{
public:
    FirstPaintFilter(QWidget *window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen, not in the middle of it.
            platform::afterPresented(
                window_, [window = window_, work = std::move(work_)] { guard(window, work); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> work_;
};
} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new FirstPaintFilter(window, std::move(work)));
}

} // namespace toolkit
