// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell.h"

#include "accessibility.h"
#include "core/shell_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>

#include <exception>

namespace platform {

void initApplication(QApplication &app)
{
    // One look on every desktop, whatever theme the machine has.
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    app.setApplicationName(QString::fromStdString(core::titleFromPath(path)));
    app.setDesktopFileName(QStringLiteral("io.github.contarello.contarello"));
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
        : QObject(window), work_(std::move(work)) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, parent(), [work = std::move(work_)] { guard(work); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};
} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new FirstPaintFilter(window, std::move(work)));
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

namespace {
void runBox(QMessageBox::Icon icon, const QString &text)
{
    // No parent: the box is centred on the screen, not on a window.
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::NoButton);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void ShowMessage(const QString &text)
{
    runBox(QMessageBox::NoIcon, text);
}

void showErrorBox(const QString &message)
{
    runBox(QMessageBox::Critical, QString::fromStdString(core::errorBoxText(message.toStdString())));
}

void guard(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const std::exception &e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        // Nothing of ours throws anything else; should a library, say so.
        showErrorBox(QStringLiteral("Unknown error"));
    }
}

namespace {
class ShortcutClicker : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};
} // namespace

void clickShortcutsAtOnce(QWidget *form)
{
    auto *clicker = new ShortcutClicker(form);
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (!button->shortcut().isEmpty())
            button->installEventFilter(clicker);
}

void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    QObject::connect(
        button, &QAbstractButton::clicked, context, [handler = std::move(handler)] { guard(handler); });
}

} // namespace platform
