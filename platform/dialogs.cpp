// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "core/shell_text.h"
#include "placement.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShowEvent>

namespace platform {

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
