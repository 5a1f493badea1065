// SPDX-License-Identifier: GPL-3.0-or-later
// The floor any Qt 6 Widgets program starts from on this machine: one small
// window with one label. Built plain, and with WITH_SOUND a QSoundEffect
// loads the WAV named by the first argument, as Contarello loads its sounds.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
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
    lay->addWidget(new QLabel(QStringLiteral("7 + 5 = ?")));
#ifdef WITH_SOUND
    auto *fx = new QSoundEffect(&w);
    if (argc > 1)
        fx->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
#endif
    w.resize(400, 300);
    w.show();
    return app.exec();
}
