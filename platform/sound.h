#pragma once

#include <QObject>

namespace platform {

class SoundBackend;

// Plays the program's sounds by identifier without waiting. A new sound cuts
// off one still playing; a missing sound module or sound server, or any other
// failure to play, is ignored.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // Opens the sound module and loads every sound, so that the first play
    // starts at once. Done once; play() does it if nobody did before.
    void load();
    void play(int id);

signals:
    void playRequested(int id);

private:
    bool loaded_ = false;
    SoundBackend *backend_ = nullptr;
};

} // namespace platform
