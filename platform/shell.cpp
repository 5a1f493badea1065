#include "shell.h"

#include "accessibility.h"
#include "core/shell_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace platform {

void initApplication(QApplication &app)
{
    // One look on every desktop, whatever theme the machine has.
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    app.setApplicationName(QString::fromStdString(core::titleFromPath(path)));
    app.setDesktopFileName(QStringLiteral("io.github.contarello.Contarello"));
    app.setWindowIcon(QIcon(QStringLiteral(":/contarello/icon.png")));
    installAccessibility();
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
        showErrorBox(QString());
    }
}

void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    QObject::connect(
        button, &QAbstractButton::clicked, context, [handler = std::move(handler)] { guard(handler); });
}

} // namespace platform
