// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sound.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <vector>

struct ContarelloSoundModule;

namespace toolkit {

// Plays the program's sounds by identifier without waiting. A new sound cuts
// off one still playing; a missing or unusable sound module, a missing sound
// server, or any other failure to play is ignored (and said once on stderr).
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Where the module is looked for: beside the program's libraries,
    // relative to the executable, in a build tree and an installation alike.
    static QString defaultModulePath();

    // Opens the module and readies every sound, so that the first play starts
    // at once. Done once; play() does it if nobody did before. False when
    // there will be no sound, with the reason in lastError().
    bool load(const QString &modulePath = defaultModulePath());
    QString lastError() const { return error_; }

    void play(core::Sound sound) noexcept;

signals:
    // The sound's identifier, whether or not it can be heard.
    void playRequested(int id);

private:
    bool start(const ContarelloSoundModule *module);

    bool loaded_ = false;
    QString error_;
    std::vector<QByteArray> clips_;
    const ContarelloSoundModule *module_ = nullptr;
    void *backend_ = nullptr;
};

} // namespace toolkit
