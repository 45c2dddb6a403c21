// The conversation screen's steps and frames, once the opening has read the tree: each step
// resolves its branch, lays its texts out in GameFont and runs frames until the player picks
// a response or ends; a picked response's script runs before the next step.
#pragma once

#include "dialogue/tree/branch.h"
#include "dialogue/tree/layout.h"
#include "dialogue/tree/step.h"
#include "platform/audio.h"
#include "platform/gfx.h"

#include <memory>
#include <vector>

namespace qv {

struct TEntity;

// The places of the screen.
inline constexpr int PANEL_X = 212;
inline constexpr int PANEL_Y = 50;
inline constexpr int STATEMENT_X = 230;
inline constexpr int RESPONSE_X = 232;
inline constexpr int MARKER_X = 222;
inline constexpr int BOX_X = 222;
inline constexpr int BOX_W = 354;
inline constexpr int SEPARATOR_RIGHT = 575;
inline constexpr int FACE_X = 152;
inline constexpr int FACE_Y = 84;
inline constexpr int PLAYER_FACE_Y = 324;
inline constexpr int FRAME_INSET = 9;
inline constexpr int SLIDE_START = 70;
inline constexpr int END_BUTTON_X = 341;
inline constexpr int END_BUTTON_Y = 420;
inline constexpr int PICKABLE_RESPONSES = 5;

// The step's texts as the screen wraps them, in GameFont.
TStepLayout Layout_In_GameFont(const TStep& step);

class Conversation {
public:
    Conversation(std::shared_ptr<TEntity> speaker, std::vector<TBranch> tree, int first);
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    void Run();

private:
    enum class Outcome { Waiting, Picked, Ended };

    void Load_Pictures();
    // One step; false when the conversation is over.
    bool Step();
    void Start_Cue();
    void Frame(const TStep& step, const TStepLayout& layout);
    void Group_A(const TStepLayout& layout);
    void Group_B(const TStep& step, const TStepLayout& layout, const std::vector<int>& edges);
    int Hover(const std::vector<int>& edges) const;
    void End_Button();
    void Mend_Atmosphere();

    std::shared_ptr<TEntity> speaker_;
    std::vector<TBranch> tree_;
    int branch_;
    int slide_ = SLIDE_START;
    bool end_ = false;
    Outcome outcome_ = Outcome::Waiting;
    std::string script_;
    plat::audio::ChannelPtr cue_;
    // The atmosphere that a cue of this conversation paused, to be resumed on leaving when
    // nothing else has.
    plat::audio::ChannelPtr paused_atmosphere_;
    plat::gfx::ImagePtr panel_, marker_, frame_, faces_, buttons_, player_face_;
};

} // namespace qv
