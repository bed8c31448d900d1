// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSound.h"

#include <optional>
#include <stdexcept>
#include <vector>

// The session's sound as a record of its commands. An effect can be made to
// fail, as a player whose device went away.
class FakeGameSound : public GameSound
{
public:
    void playEffect(Effect effect) override
    {
        // Thrown before the effect is recorded, so a failed effect never appears in effects. The
        // setting is not cleared here: the same effect fails at each call until a test resets it.
        // While it is empty it equals no effect, and nothing fails.
        if (failingEffect == effect)
            throw std::runtime_error("The effect cannot be played");
        effects.push_back(effect);
    }
    void playCue(const QByteArray &wave) override { cues.push_back(wave); }
    void playMusic() override
    {
        // Counts calls, not changes of state: two plays in a row give 2 while playing simply stays
        // true.
        ++musicPlays;
        playing = true;
    }
    void stopMusic() override
    {
        ++musicStops;
        playing = false;
    }
    bool musicPlaying() const override { return playing; }
    // Exactly the opposite of musicPlaying(), so a fresh fake already counts as stopped, with
    // musicStops still 0.
    bool musicStopped() const override { return !playing; }
    QString musicFile() const override { return file; }
    void checkMusicFile(const QString &) const override {}
    // Keeps the path only; whether music plays and both counts stay as they were.
    void reopenMusic(const QString &f) override { file = f; }
    void askMusicReport() override {}
    void setEffectsVolume(int percent) override { effectsLoudness = percent; }
    int effectsVolume() const override { return effectsLoudness; }
    void setMusicVolume(int percent) override { musicLoudness = percent; }
    int musicVolume() const override { return musicLoudness; }

    std::vector<Effect> effects;
    std::vector<QByteArray> cues;
    std::optional<Effect> failingEffect;
    int musicPlays = 0;
    int musicStops = 0;
    bool playing = false;
    QString file;
    int effectsLoudness = 100;
    int musicLoudness = 100;
};
