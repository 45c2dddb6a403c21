// The one SDL audio device: float stereo at MIX_RATE, fed by the mixer from SDL's
// audio thread. Without a device the mixer still runs when called by hand.
#include "platform/audio_internal.h"
#include "platform/platform.h"

#include <SDL.h>

namespace plat::audio {

namespace {

SDL_AudioDeviceID g_device = 0;
bool g_hook_registered = false;

void Callback(void*, Uint8* stream, int len) {
    MixFrames(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

} // namespace

bool OpenAudio() {
    if (g_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    SDL_AudioSpec want{};
    want.freq = MIX_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer
    // always writes the format above.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (!g_hook_registered) {
        g_hook_registered = true;
        AtShutdown([] {
            g_hook_registered = false;
            CloseAudio();
        });
    }
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void CloseAudio() {
    if (!g_device) return;
    // Closing waits for a running callback, so no mixing happens after this.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOpen() {
    return g_device != 0;
}

} // namespace plat::audio
