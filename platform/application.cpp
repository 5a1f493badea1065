// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "accessibility.h"
#include "core/shell_text.h"
#include "guard.h"
#include "placement.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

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
// Qt places a box without a parent by its own guess at the frame; centred here
// like the program's windows, once its size is known.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            centreOnScreen(this);
    }
};

void runBox(QMessageBox::Icon icon, const QString &text)
{
    // No parent: the box is centred on the screen, not on a window.
    CentredBox box(icon, applicationTitle(), text, QMessageBox::NoButton);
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

} // namespace platform
