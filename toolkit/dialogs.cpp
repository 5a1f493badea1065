// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "core/shell_text.h"
#include "placement.h"
#include "platform/capabilities.h"
#include "scaledstyle.h"
#include "scaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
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

// The error icon as large as the classic box shows it, times factor: drawn
// from its largest picture, as the logo is, since an icon is never made
// larger than its pictures.
QPixmap scaledErrorIcon(double factor)
{
    const QStyle *style = QApplication::style();
    const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxCritical);
    QSize largest;
    for (const QSize size : icon.availableSizes())
        largest = largest.expandedTo(size);
    const int metric = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const int plain = largest.isEmpty() ? metric : std::min(metric, largest.width());
    const int side = int(std::lround(plain * factor));
    return icon.pixmap(largest.isEmpty() ? QSize(side, side) : largest)
        .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void runBox(const QWidget *over, QMessageBox::Icon icon, const QString &text)
{
    // No parent: the box is centred on the screen, not on a window.
    auto box = std::make_unique<CentredBox>(icon, applicationTitle(), text, QMessageBox::NoButton);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setTextFormat(Qt::PlainText);
    // At the forms' scale, the text, the icon, the margins and the button
    // with its frame as large as theirs.
    if (const double factor = scaleOf(over); factor != 1.0) {
        box->setFont(scaledFont(box->font(), factor));
        applyScaledStyle(box.get(), factor);
        // The box indents its text by fixed pixels and wraps it at a fixed
        // width: at the scale the text keeps its indent, and its one line.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            label->setContentsMargins(label->contentsMargins() * factor);
            label->setIndent(int(std::lround(label->indent() * factor)));
            label->setMinimumWidth(label->sizeHint().width());
        }
        if (icon == QMessageBox::Critical)
            box->setIconPixmap(scaledErrorIcon(factor));
        // Its fixed indent between the icon's column and the text, made
        // anew with the layout: scaled once the layout is final.
        if (QLayout *layout = box->layout())
            for (int i = 0; i < layout->count(); ++i)
                if (QSpacerItem *indent = layout->itemAt(i)->spacerItem()) {
                    const QSize size = indent->sizeHint();
                    indent->changeSize(int(std::lround(size.width() * factor)), size.height(),
                        QSizePolicy::Fixed, QSizePolicy::Fixed);
                }
    }
    if (platform::nestedEventLoops()) {
        box->exec();
        return;
    }
    // Where a handler cannot wait for the box, it is shown modal
    // and the handler goes on: every caller's next step is only to wait for
    // the child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box.release()->open();
}
} // namespace

void ShowMessage(const QWidget *over, const QString &text)
{
    runBox(over, QMessageBox::NoIcon, text);
}

void showErrorBox(const QWidget *over, const QString &message)
{
    runBox(over, QMessageBox::Critical, QString::fromStdString(core::errorBoxText(message.toStdString())));
}

} // namespace toolkit
