// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "core/shell_text.h"
#include "placement.h"
#include "platform/startup.h"
#include "scaling.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>

#include <cmath>
#include <memory>

namespace toolkit {

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

namespace {
// Qt places a box without a parent by its own guess at the frame; centred here
// like the program's windows. Sized and placed before Qt creates the window,
// so that it is created on the screen it belongs to: a window moved to
// another screen between its creation and its showing loses its size on
// Qt 6.8's offscreen platform, and nothing is gained by moving it later.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    void setVisible(bool visible) override
    {
        if (visible && !isVisible()) {
            adjustSize();
            centreOnScreen(this);
        }
        QMessageBox::setVisible(visible);
    }
};

void runBox(QMessageBox::Icon icon, const QString &text)
{
    // No parent: the box is centred on the screen, not on a window.
    auto box = std::make_unique<CentredBox>(icon, applicationTitle(), text, QMessageBox::NoButton);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setTextFormat(Qt::PlainText);
    // At the forms' scale, the text and the button as large as theirs.
    if (const double factor = formScale(); factor != 1.0) {
        box->setFont(scaledFont(box->font(), factor));
        if (icon == QMessageBox::Critical) {
            const int side
                = int(std::lround(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize) * factor));
            box->setIconPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(side, side));
        }
        if (QLayout *layout = box->layout()) {
            layout->setContentsMargins(layout->contentsMargins() * factor);
            layout->setSpacing(int(std::lround(layout->spacing() * factor)));
        }
    }
    if (platform::nestedEventLoops()) {
        box->exec();
        return;
    }
    // Where a handler cannot wait for the box (a web page), it is shown modal
    // and the handler goes on: every caller's next step is only to wait for
    // the child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box.release()->open();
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

} // namespace toolkit
