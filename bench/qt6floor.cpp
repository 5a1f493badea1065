// SPDX-License-Identifier: GPL-3.0-or-later
// The floor any Qt 6 Widgets program starts from on this machine: one window
// with one label. Built plain, and with WITH_SOUND a QSoundEffect loads the
// WAV named by the first argument, as Contarello loads its sounds. Plain, it
// takes the window's client size and the label's pixel size (default 400 x
// 300, the font's own), so that a window is compared with a bare one of its
// own size: qt6floor [WIDTH HEIGHT [PIXELS]].
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#ifdef WITH_SOUND
#include <QSoundEffect>
#include <QUrl>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("qt6floor"));
    auto *lay = new QVBoxLayout(&w);
    auto *label = new QLabel(QStringLiteral("7 + 5 = ?"));
    lay->addWidget(label);
    QSize size(400, 300);
#ifdef WITH_SOUND
    auto *fx = new QSoundEffect(&w);
    if (argc > 1)
        fx->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
#else
    if (argc > 2)
        size = QSize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc > 3) {
        QFont font = label->font();
        font.setPixelSize(std::atoi(argv[3]));
        label->setFont(font);
    }
#endif
    w.resize(size);
    w.show();
    return app.exec();
}
