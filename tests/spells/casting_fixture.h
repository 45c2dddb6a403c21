// The casting tests: the play fixture's map with the player on tile 5050, the spell table,
// an empty sound cache (so that the names asked for show which sounds were played), a
// notice sound the mixer can hear, and casts set up and resolved in one call.
#pragma once

#include "magic/casting/cast_spell.h"
#include "magic/spell.h"
#include "platform/audio.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "tests/support/flat_wav.h"
#include "tests/world/play_fixture.h"
#include "ui/message_log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

class CastingTest : public PlayTest {
protected:
    CastingTest() : notice_(qv::SFX_Notice) {
        EXPECT_TRUE(qv::Read_Spell_Table().ok);
        qv::SoundCache.clear();
        qv::Sys->Stop_Sound();
        const std::string wav = FlatWav(0.25f, 2 * plat::audio::MIX_RATE);
        qv::SFX_Notice = plat::audio::DecodeSound(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size());
        qv::Player->Current_MP = qv::Player->MAX_MP = 200;
    }
    ~CastingTest() override {
        qv::Casting_Spell = nullptr;
        qv::SFX_Notice = notice_;
    }

    // The log, oldest first, with each line's style.
    static std::vector<std::pair<std::string, int>> Log_Lines() {
        std::vector<std::pair<std::string, int>> out;
        for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it)
            out.emplace_back((*it)->TextLine, (*it)->style);
        return out;
    }
    // A named sound was asked for since the cache was last emptied.
    static bool Sounded(const std::string& name) {
        return std::any_of(qv::SoundCache.begin(), qv::SoundCache.end(),
                           [&](const qv::TSoundElement& e) { return e.file == name; });
    }
    // The notice sound played since the last call (it is the only sound with samples here).
    static bool Notice_Heard() {
        constexpr int frames = 3 * plat::audio::MIX_RATE;
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        plat::audio::MixFrames(out.data(), frames);
        return std::any_of(out.begin(), out.end(), [](float v) { return v != 0.0f; });
    }
    // Forgets the log, the sounds and the effects of what came before.
    static void Forget() {
        qv::Message_List.clear();
        qv::SoundCache.clear();
        Notice_Heard();
        qv::Clear_Effect_Log();
    }
    // The spell of the table cast at once with those targets, as its release does.
    static void Cast(const std::string& name, int level, std::shared_ptr<qv::TEntity> target = nullptr, int tile = 0) {
        qv::Casting_Spell = qv::TSpell::Fetch_Spell(name, level);
        ASSERT_TRUE(qv::Casting_Spell) << name;
        qv::Casting_Spell->XEntity = std::move(target);
        qv::Casting_Spell->XTile = tile;
        qv::Cast_Spell(0);
    }

private:
    plat::audio::SoundPtr notice_;
};

} // namespace qvtest
