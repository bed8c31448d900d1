// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a MIDI file through the mixer, as the program's music player does
// when it loops, and writes what it sounds like as an Ogg Vorbis stream,
// which the program then plays in the piece's place: the same music without
// the synthesiser, its sound font, its start-up time and its memory. SDL's
// disk driver stands in for the audio device, so the build needs no sound
// card. Two touches after the synthesiser: a constant offset that some
// fonts' samples leave under the music is taken away, and the piece is
// brought to one loudness whichever font plays it.
//
// usage: quorvel_rendermusic <sound font> <piece.mid> <piece.ogg>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024;
// Vorbis quality 0.5 (about 150 kbit/s for this music): no ear tells it from
// the synthesiser's own output.
constexpr float Quality = 0.5f;
// The loudness of the piece as it loops (RMS of both channels), as long as
// its peaks stay below PeakLimit; both as a fraction of full scale.
const float TargetRms = std::pow(10.0f, -28.0f / 20); // -28 dBFS
const float PeakLimit = std::pow(10.0f, -3.0f / 20);  // -3 dBFS
// The corner of the high-pass that takes a constant offset away: far below
// the lowest note (the bass's D at 73 Hz), and quick enough (a time constant
// of 32 ms) to follow an offset that comes in with a note.
constexpr double OffsetCorner = 5.0; // Hz

struct Capture
{
    std::vector<int16_t> samples;
    std::atomic<bool> endedNow{false};
    std::atomic<bool> done{false};
};

// The mixer's output after each buffer, from the first that holds the music
// to the one in which it ends.
void capture(void *udata, Uint8 *stream, int len)
{
    auto *c = static_cast<Capture *>(udata);
    if (c->done)
        return;
    const bool ended = c->endedNow.exchange(false);
    if (!Mix_PlayingMusic() && !ended)
        return;
    const auto *first = reinterpret_cast<const int16_t *>(stream);
    const size_t count = size_t(len) / sizeof(int16_t);
    const size_t before = c->samples.size();
    c->samples.insert(c->samples.end(), first, first + count);
    if (ended) {
        // the rest of the last buffer is the silence after the end
        while (c->samples.size() > before && c->samples.back() == 0)
            c->samples.pop_back();
        c->samples.resize(c->samples.size() - c->samples.size() % Channels);
        c->done = true;
    }
}

Capture *g_capture = nullptr;

void musicEnded()
{
    g_capture->endedNow = true;
}

std::vector<int16_t> render(const std::string &soundFont, const std::string &midiFile, int rounds)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Mix_SetSoundFonts(soundFont.c_str());
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0)
        throw std::runtime_error(std::string("no mixer: ") + SDL_GetError());
    Mix_Init(MIX_INIT_MID);
    Mix_Music *music = Mix_LoadMUSType_RW(SDL_RWFromFile(midiFile.c_str(), "rb"), MUS_MID, 1);
    if (!music)
        throw std::runtime_error(midiFile + ": " + SDL_GetError());

    Capture c;
    g_capture = &c;
    Mix_HookMusicFinished(musicEnded);
    Mix_SetPostMix(capture, &c);
    if (Mix_PlayMusic(music, rounds) != 0)
        throw std::runtime_error(std::string("cannot play: ") + SDL_GetError());
    const Uint32 limit = SDL_GetTicks() + 10 * 60 * 1000;
    while (!c.done && SDL_GetTicks() < limit)
        SDL_Delay(5);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    if (!c.done || c.samples.empty())
        throw std::runtime_error(midiFile + ": the piece did not play to its end");
    return std::move(c.samples);
}

// The samples as a fraction of full scale, without a constant offset (a
// high-pass of one pole on each channel, run from the first sample to the
// last, so that the round that runs into the loop and the loop itself are
// filtered alike) and brought to the target loudness over the loop, which
// starts at loopStart, in frames.
std::vector<float> finish(const std::vector<int16_t> &samples, size_t loopStart)
{
    const double pole = 1.0 - 2.0 * M_PI * OffsetCorner / Rate;
    std::vector<float> out(samples.size());
    for (int ch = 0; ch < Channels; ++ch) {
        double lastIn = 0;
        double lastOut = 0;
        for (size_t i = size_t(ch); i < samples.size(); i += Channels) {
            const double in = samples[i] / 32768.0;
            lastOut = in - lastIn + pole * lastOut;
            lastIn = in;
            out[i] = float(lastOut);
        }
    }
    double energy = 0;
    float peak = 0;
    for (size_t i = loopStart * Channels; i < out.size(); ++i)
        energy += double(out[i]) * out[i];
    for (float v : out)
        peak = std::max(peak, std::abs(v));
    const double loopSamples = double(out.size() - loopStart * Channels);
    const float rms = float(std::sqrt(energy / std::max(1.0, loopSamples)));
    if (rms <= 0 || peak <= 0)
        throw std::runtime_error("the piece is silent");
    const float gain = std::min(TargetRms / rms, PeakLimit / peak);
    for (float &v : out)
        v *= gain;
    return out;
}

// Writes the samples (a fraction of full scale) as an Ogg Vorbis stream whose
// loop (as the mixer reads its LOOPSTART tag) runs from loopStart, in frames,
// to the end.
void writeVorbis(const std::vector<float> &samples, size_t loopStart, const std::string &path)
{
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, Channels, Rate, Quality) != 0)
        throw std::runtime_error("the Vorbis encoder refused its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Clouds");
    vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(loopStart).c_str());
    vorbis_comment_add_tag(&comment, "LOOPEND", std::to_string(samples.size() / Channels).c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_page page;
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, size_t(page.header_len), out);
            std::fwrite(page.body, 1, size_t(page.body_len), out);
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    writePages(true);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
    };
    const size_t frames = samples.size() / Channels;
    constexpr size_t Step = 4096;
    for (size_t at = 0; at < frames; at += Step) {
        const size_t n = std::min(Step, frames - at);
        float **buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (size_t i = 0; i < n; ++i)
            for (int ch = 0; ch < Channels; ++ch)
                buffer[ch][i] = samples[(at + i) * Channels + size_t(ch)];
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    writePages(true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::fclose(out) != 0)
        throw std::runtime_error(path + ": " + std::strerror(errno));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <sound font> <piece.mid> <piece.ogg>\n";
        return 2;
    }
    try {
        // The synthesiser goes on from its last bar into its first with the
        // notes of the last still sounding: the stream holds the first round
        // and a second with that tail in it, which the mixer then repeats.
        const std::vector<int16_t> once = render(argv[1], argv[2], 1);
        std::vector<int16_t> twice = render(argv[1], argv[2], 2);
        if (twice.size() <= once.size())
            throw std::runtime_error("the piece does not loop");
        const size_t round = twice.size() - once.size();
        twice.resize(std::min(twice.size(), 2 * round));
        writeVorbis(finish(twice, round / Channels), round / Channels, argv[3]);
    } catch (const std::exception &e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
