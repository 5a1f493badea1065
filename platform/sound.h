#pragma once

#include <QObject>

#include <map>

class QSoundEffect;

namespace platform {

// Plays the program's sounds by identifier without waiting. A new sound cuts
// off one still playing; a missing sound server or a failure is ignored.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // Decodes every sound now, so that the first play starts at once.
    void load();
    void play(int id);

signals:
    void playRequested(int id);

private:
    std::map<int, QSoundEffect *> effects_;
};

} // namespace platform
