#include "dialogue/conversation.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "dialogue/npc_interact.h"
#include "dialogue/screen_pictures.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/prompt_frames.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

constexpr int CUSTOM_PORTRAIT = 7;
constexpr int IDLE_CHANCE = 600;
constexpr float HIGHLIGHT_ALPHA = 0.7f;
constexpr float SEPARATOR_SHADE = 0.3f;
// The END click area reaches past the button's picture, to x 528.
constexpr int END_LEFT = 341, END_RIGHT = 529, END_TOP = 423, END_BOTTOM = 453;
constexpr int END_LABEL_CENTRE = 399, END_LABEL_Y = 427;

float F(int v) {
    return static_cast<float>(v);
}

// The player's face: a custom "mypic.png" of exactly 60 x 60 pixels, else "0.png"; any other
// portrait number its own picture.
gfx::ImagePtr Player_Face() {
    const int p = Player ? Player->Portrait : 0;
    if (p == CUSTOM_PORTRAIT) {
        const plat::PixmapPtr own = plat::LoadPixmap("mypic.png");
        if (own && own->width == 60 && own->height == 60) return gfx::ImageFromPixmap(own);
        return Screen_Image(GFXpath + "0.png");
    }
    return Screen_Image(GFXpath + std::to_string(p) + ".png");
}

} // namespace

TStepLayout Layout_In_GameFont(const TStep& step) {
    std::vector<std::string> texts{step.Statement};
    for (const TResponse& r : step.Responses) texts.push_back(r.Text);
    gfx::SetImageFont(GameFont);
    return Layout_Step(texts, [](const std::string& s) { return gfx::TextWidth(s); });
}

Conversation::Conversation(std::shared_ptr<TEntity> speaker, std::vector<TBranch> tree, int first)
    : speaker_(std::move(speaker)), tree_(std::move(tree)), branch_(first) {}

Conversation::~Conversation() = default;

void Conversation::Load_Pictures() {
    panel_ = Screen_Picture(PIC_BIG_TEXT_WINDOW);
    marker_ = Screen_Picture(PIC_RESPONSE_MARKER);
    frame_ = Screen_Picture(PIC_PORT_FRAME);
    faces_ = Screen_Picture(PIC_NPC_PORTS);
    buttons_ = Screen_Picture(PIC_BUTTONS);
    player_face_ = Player_Face();
    gfx::SetImageFont(GameFont);
}

void Conversation::Run() {
    Load_Pictures();
    Present_Promptly(1);
    while (Step()) {
    }
    Mend_Atmosphere();
}

bool Conversation::Step() {
    const std::string name = Player ? Player->Name : std::string();
    const TStep step = Resolve_Step(tree_, branch_, name, Branch_Visible);
    outcome_ = Outcome::Waiting;
    if (step.Responses.empty()) end_ = true;
    const TStepLayout layout = Layout_In_GameFont(step);
    if (layout.Ends_At_Once()) return false;
    cue_.reset();
    if (Sys && Sys->Drama_Cue != 0) Start_Cue();
    script_.clear();
    while (outcome_ == Outcome::Waiting) Frame(step, layout);
    Pointer.ClearMouse();
    if (!script_.empty()) Parse_Script(script_, speaker_->Tile, 0, 1);
    if (outcome_ == Outcome::Ended) {
        Pointer.ClearMouse();
        return false;
    }
    return true;
}

void Conversation::Start_Cue() {
    // Only an atmosphere that was sounding is this cue's to bring back.
    if (Sys->Atmosphere_Channel && audio::ChannelPlaying(Sys->Atmosphere_Channel))
        paused_atmosphere_ = Sys->Atmosphere_Channel;
    Sys->Pause_Sound();
    cue_ = audio::AllocChannel();
    // A cue that cannot be loaded leaves a channel that does not play, so the first frame
    // brings the paused sound back at once.
    audio::CueSound(audio::LoadSound("sound/dramatic_cue.wav", false), cue_);
    audio::ResumeChannel(cue_);
}

void Conversation::Mend_Atmosphere() {
    // The cue's own check resumes the sound only when the cue has already ended in the
    // step's first frame; otherwise only the music comes back by itself. Resuming acts only
    // on a channel that is still paused.
    if (paused_atmosphere_ && Sys && Sys->Atmosphere_Channel == paused_atmosphere_)
        audio::ResumeChannel(paused_atmosphere_);
    paused_atmosphere_.reset();
}

void Conversation::Frame(const TStep& step, const TStepLayout& layout) {
    if (!speaker_->SND_IDLE.empty() && plat::sys::Rand(1, IDLE_CHANCE) == 1)
        ADVANCED_SFX(speaker_->SND_IDLE, speaker_->Tile);
    Pointer.UpdatePointer();
    Draw_Game_Screen();
    Sys->SoundEngine_Update();
    if (Sys->Drama_Cue != 0) {
        if (!audio::ChannelPlaying(cue_)) Sys->Resume_Sound();
        Sys->Drama_Cue = 0;
    }
    Group_A(layout);
    const std::vector<int> edges = layout.Box_Edges();
    const int hovered = Hover(edges);
    Group_B(step, layout, edges);
    if (Pointer.M1 == MOUSE_HIT && hovered > 0) {
        const TResponse& r = step.Responses[static_cast<std::size_t>(hovered - 1)];
        branch_ = r.Target;
        script_ = r.Script;
        outcome_ = Outcome::Picked;
        // This frame, and the first of what the pick leads to: the next step, a trade.
        Present_Promptly(2);
    }
    if (end_) End_Button();
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], F(Pointer.X), F(Pointer.Y), 0);
    plat::input::GetChar(); // no key acts on the conversation, Esc included
    Sys->Xflip();
}

void Conversation::Group_A(const TStepLayout& layout) {
    const int o = slide_;
    const int fw = gfx::ImageWidth(frame_), fh = gfx::ImageHeight(frame_);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::DrawImage(faces_, F(FACE_X + o), F(FACE_Y), speaker_->Portrait);
    gfx::DrawImage(frame_, F(FACE_X - FRAME_INSET + o), F(FACE_Y - FRAME_INSET), 0);
    if (frame_) GUI_SHADE(FACE_X - FRAME_INSET + o, FACE_Y - FRAME_INSET, fw - 1, fh - 1);
    gfx::DrawImage(player_face_, F(FACE_X + o), F(PLAYER_FACE_Y), 0);
    gfx::DrawImage(frame_, F(FACE_X - FRAME_INSET + o), F(PLAYER_FACE_Y - FRAME_INSET), 0);
    if (frame_) GUI_SHADE(FACE_X - FRAME_INSET + o, PLAYER_FACE_Y - FRAME_INSET, fw - 1, fh - 1);
    gfx::DrawImage(panel_, F(PANEL_X), F(PANEL_Y), 0);
    slide_ = Next_Slide(slide_);
    // Whatever font the game screen behind left in effect, the screen's texts are GameFont.
    gfx::SetImageFont(GameFont);
    gfx::SetColor(25, 15, 0);
    for (int i = 1; i < layout.S; ++i) gfx::DrawText(layout.Line(i), F(STATEMENT_X), F(60 + LINE_SPACING * i));
}

int Conversation::Hover(const std::vector<int>& edges) const {
    int hovered = 0;
    const int boxes = std::min<int>(PICKABLE_RESPONSES, static_cast<int>(edges.size()) - 1);
    for (int k = 1; k <= boxes; ++k) {
        const int top = edges[static_cast<std::size_t>(k - 1)], bottom = edges[static_cast<std::size_t>(k)];
        if (top < Pointer.Y && Pointer.Y < bottom) {
            gfx::SetColor(255, 255, 255);
            gfx::SetBlend(gfx::LIGHTBLEND);
            gfx::SetAlpha(HIGHLIGHT_ALPHA);
            gfx::DrawRect(F(BOX_X), F(top), F(BOX_W), F(bottom - top));
            gfx::SetBlend(gfx::ALPHABLEND);
            gfx::SetAlpha(1);
            hovered = k;
        }
    }
    return hovered;
}

void Conversation::Group_B(const TStep& step, const TStepLayout& layout, const std::vector<int>& edges) {
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1);
    gfx::SetBlend(gfx::ALPHABLEND);
    for (std::size_t k = 0; k < step.Responses.size() && k < edges.size(); ++k)
        gfx::DrawImage(marker_, F(MARKER_X), F(edges[k] + 8), 0);
    const int b1 = layout.B1();
    gfx::SetColor(0, 0, 50);
    for (int j = 0; layout.S + j <= layout.E; ++j)
        gfx::DrawText(layout.Line(layout.S + j), F(RESPONSE_X), F(b1 + 8 + LINE_SPACING * j));
    gfx::SetColor(5, 5, 5);
    gfx::SetAlpha(SEPARATOR_SHADE);
    gfx::DrawLine(F(BOX_X), F(b1 - 1), F(SEPARATOR_RIGHT), F(b1 - 1));
    gfx::DrawLine(F(BOX_X), F(b1 + 1), F(SEPARATOR_RIGHT), F(b1 + 1));
    gfx::SetAlpha(1);
    gfx::DrawLine(F(BOX_X), F(b1), F(SEPARATOR_RIGHT), F(b1));
}

void Conversation::End_Button() {
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(buttons_, F(END_BUTTON_X), F(END_BUTTON_Y), 0);
    gfx::SetColor(5, 5, 5);
    gfx::DrawText("END", F(END_LABEL_CENTRE - gfx::TextWidth("END") / 2), F(END_LABEL_Y));
    if (Pointer.M1 == MOUSE_HIT && END_LEFT < Pointer.X && Pointer.X < END_RIGHT && END_TOP < Pointer.Y &&
        Pointer.Y < END_BOTTOM) {
        outcome_ = Outcome::Ended;
        script_.clear(); // after END no response is hovered and no script runs
        SFX("SFX_Key_Punch");
    }
}

} // namespace qv
