// The conversation screen driven frame by frame as a player drives it: the opening rules,
// hovering and picking, the END button, the scripts of picked responses, a conversation
// inside another, and the dramatic cue with the atmosphere around it.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/npc_interact.h"
#include "items/item.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/contrast.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace audio = plat::audio;

TBranch B(int id, int node, int child, std::string response, std::string statement, std::string script = "") {
    TBranch b;
    b.BRANCH_ID = id;
    b.NODE_ID = node;
    b.Child_Node = child;
    b.Response = std::move(response);
    b.Statement = std::move(statement);
    b.Script = std::move(script);
    return b;
}

// Embedded once for the whole program, as the game registers its trees.
void Embed(int id, const std::vector<TBranch>& tree) {
    static std::vector<std::shared_ptr<plat::Bytes>> kept;
    const std::string name = "incbin/" + std::to_string(id) + ".tre";
    if (plat::IncbinPtr(name)) return;
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    for (const TBranch& b : tree) Save_Branch(b, out);
    kept.push_back(std::make_shared<plat::Bytes>(buf->Data()));
    plat::RegisterIncbin(name, kept.back()->data(), kept.back()->size());
}

// Statement lines are one line each: B1 is 300 and one-line responses have the bands
// 300 to 330, 330 to 360 and so on.
constexpr int BAND_1 = 315, BAND_2 = 345;

class Talk : public qvtest::DialogTest {
protected:
    Talk() {
        Player->Name = "Ansel";
        Player_Inventory.clear();
        for (int i = 0; i < PLAYER_INVENTORY_ENTRIES; ++i) Player_Inventory.push_back(std::make_shared<TItem>());
        Embed(91, {
                      B(0, 0, 2, "", "Hello."),
                      B(1, 1, 2, "", "Again."),
                      B(2, 2, 3, "First", "You chose one.", "quest 21 1"),
                      B(3, 2, 3, "Second", "You chose two.", "quest 22 1"),
                      [] {
                          TBranch b = B(4, 3, 4, "Only with 21", "Twenty-one.");
                          b.QuestNum_Req = 21;
                          b.QuestLev_Req = 1;
                          return b;
                      }(),
                      B(5, 3, 4, "Leave", "", "quest 23 1"),
                  });
        gfx::StartDrawLog();
    }
    static TEntityPtr Person(int id) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = "Mira";
        e->Action = ACTION_READY;
        e->Tile = TileAt(51, 100);
        Entity_List.push_back(e);
        return e;
    }
    // The wanted texts in the order they were first drawn.
    static std::vector<std::string> Texts(const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const gfx::DrawCall& c : gfx::DrawLog())
            if (c.kind == gfx::DrawKind::Text && std::find(wanted.begin(), wanted.end(), c.name) != wanted.end() &&
                std::find(out.begin(), out.end(), c.name) == out.end())
                out.emplace_back(c.name);
        return out;
    }
    static std::vector<std::pair<std::string, int>> Log() {
        std::vector<std::pair<std::string, int>> out;
        for (auto l = Message_List.rbegin(); l != Message_List.rend(); ++l)
            out.emplace_back((*l)->TextLine, (*l)->style);
        return out;
    }
};

TEST_F(Talk, ABandPicksOverTheWholeWidthButNotOnItsEdgeNorWhileHeld) {
    qvtest::ScheduledInput in;
    in.SetPatience(30);
    in.At(0).Move(10, 330).Press(); // on the edge between the two boxes
    in.At(1).Release();
    in.At(2).Move(10, 100).Press();
    in.At(3).Move(10, BAND_2); // held onto response 2
    in.At(4).Release();
    in.At(5).Type(27); // Esc does nothing
    in.Click(6, 10, BAND_2);
    in.Click(9, 10, BAND_1); // "Leave": its empty statement ends at once
    int seen = -1;
    in.OnFrame([&](int f) {
        if (seen < 0 && Sys->Quest[22] == 1) seen = f;
    });
    NPC_INTERACT(Person(91));
    EXPECT_EQ(seen, 8) << "picked in frame 6, its script run before frame 7";
    EXPECT_EQ(Sys->Quest[21], 0);
    EXPECT_EQ(Sys->Quest[23], 1) << "the script of a response that ends the conversation still runs";
    EXPECT_EQ(in.Frame(), 10);
    EXPECT_EQ(Texts({"Hello.", "You chose two.", "Only with 21"}),
              (std::vector<std::string>{"Hello.", "You chose two."}));
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Sys->NPCHistory[41], 1);
}

TEST_F(Talk, AScriptDecidesTheNextStepAndEndClosesOnlyInItsArea) {
    qvtest::ScheduledInput in;
    in.SetPatience(30);
    in.Click(0, 10, BAND_1); // "First" sets quest 21
    in.Click(2, 10, BAND_1); // "Only with 21" is there now, first
    in.Click(4, 341, 440);   // left of the END area
    in.Click(6, 500, 440);   // past the button's picture, inside its area
    NPC_INTERACT(Person(91));
    // Each click reads as pressed, then held (the quickest click of a hand), and a press
    // waits until the one before has been read up: the last click lands a frame later.
    EXPECT_EQ(in.Frame(), 8);
    EXPECT_EQ(Texts({"Hello.", "You chose one.", "Twenty-one.", "END"}),
              (std::vector<std::string>{"Hello.", "You chose one.", "Twenty-one.", "END"}));
    EXPECT_EQ(Sys->Quest[23], 0);
    EXPECT_EQ(Pointer.M1, MOUSE_UP) << "the click that ended is not seen again";
    // The END label in its dark colour on the button.
    const auto& log = gfx::DrawLog();
    const auto end = std::find_if(log.begin(), log.end(), [](const gfx::DrawCall& c) { return c.name == "END"; });
    ASSERT_NE(end, log.end());
    EXPECT_EQ(end->y, 427);
    EXPECT_EQ(end->r, 5);
}

// The END area reaches from x 342 to 528 and from y 424 to 452: a click on either side of
// each edge, on a step with no responses that a second click inside ends anyway.
TEST_F(Talk, TheEndAreaToEachOfItsEdges) {
    Embed(98, {B(0, 0, 9, "", "Goodbye."), B(1, 1, 9, "", "Goodbye again.")});
    const struct {
        int x, y;
        bool ends;
    } clicks[] = {
        {341, 440, false}, {342, 440, true}, {528, 440, true}, {529, 440, false},
        {400, 423, false}, {400, 424, true}, {400, 452, true}, {400, 453, false},
    };
    for (const auto& c : clicks) {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.SetPatience(10);
        in.Click(1, c.x, c.y);
        in.Click(3, 400, 440);
        NPC_INTERACT(Person(98));
        // A click outside the area answers nothing, and the right click that follows it
        // ends the talk once it has been read pressed and then held.
        EXPECT_EQ(in.Frame(), c.ends ? 2 : 5) << "a click at " << c.x << ", " << c.y;
    }
}

TEST_F(Talk, TheOpeningRules) {
    const auto target = Person(3);
    const struct {
        int action;
        bool busy;
        int charmed;
        const char* line;
        int style;
    } rows[] = {
        {ACTION_STUNNED, false, 2, "This person is unconcious...probably because of something you did.", MSG_WARN},
        {ACTION_NONE, false, 2, "This person has died and cannot talk.", MSG_WARN},
        {ACTION_READY, true, 2, "This person is too busy to talk to you.", MSG_WARN},
        {ACTION_READY, false, 2, "This target is currently charmed.", MSG_INFO},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        const auto p = Person(91);
        p->Action = r.action;
        if (r.busy) p->Attk_Entity = target;
        p->Effect[EFF_CHARMED] = r.charmed;
        NPC_INTERACT(p);
        EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{{r.line, r.style}})) << r.line;
        EXPECT_EQ(Sys->NPCHistory[41], 0) << "a refusal changes nothing";
    }
    const struct {
        int id;
        const char* line;
        int style;
    } fixed[] = {
        {78, "This person just ignores you. Perhaps they are too busy to chat.", MSG_EVENT},
        {84, "This Acolyte is deep in thought and completely ignores you.", MSG_STORY},
    };
    for (const auto& f : fixed) {
        Message_List.clear();
        NPC_INTERACT(Person(f.id));
        EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{{f.line, f.style}}));
        EXPECT_EQ(Sys->NPCHistory[static_cast<std::size_t>(f.id - 50)], 0);
    }
    std::set<std::string> citizen;
    for (int i = 0; i < 60; ++i) {
        Message_List.clear();
        NPC_INTERACT(Person(60));
        ASSERT_EQ(Log().size(), 1u);
        citizen.insert(Log()[0].first);
    }
    EXPECT_EQ(citizen, (std::set<std::string>{"Mira: Pay your taxes, citizen!", "Mira: Greetings.",
                                              "Mira: Don't cause any trouble."}));
}

TEST_F(Talk, APersonIsMetEvenWhenTheFirstStepEndsAtOnceAndADamagedTreeIsNoTree) {
    Embed(92, {B(0, 0, 2, "", ""), B(1, 1, 2, "", "Later.")});
    qvtest::ScheduledInput in;
    in.SetPatience(10);
    NPC_INTERACT(Person(92));
    EXPECT_EQ(in.Frame(), 0) << "no frame of a step whose first line is empty";
    EXPECT_EQ(Sys->NPCHistory[42], 1);
    in.Click(1, 500, 440);
    NPC_INTERACT(Person(92));
    EXPECT_EQ(Texts({"Later."}), std::vector<std::string>{"Later."});
    // A tree cut inside its first record: the person answers as one without a tree.
    static const std::uint8_t cut[] = {0, 0, 0, 0, 0, 0};
    plat::RegisterIncbin("incbin/93.tre", cut, sizeof cut);
    Message_List.clear();
    NPC_INTERACT(Person(93));
    EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{
                         {"This person just ignores you. Perhaps they are too busy to chat.", MSG_EVENT}}));
    EXPECT_EQ(Sys->NPCHistory[43], 0);
}

TEST_F(Talk, AConversationInsideAnotherReturnsIntoIt) {
    Embed(94, {B(0, 0, 2, "", "Outer."), B(1, 1, 2, "", "Outer again."),
               B(2, 2, 3, "Call her", "Back outside.", "trigger_talk 95")});
    Embed(95, {B(0, 0, 2, "", "Inner."), B(1, 1, 2, "", "Inner again.")});
    Person(95);
    qvtest::ScheduledInput in;
    in.SetPatience(30);
    in.Click(0, 10, BAND_1);
    in.Click(2, 500, 440); // ends the inner one
    in.Click(4, 500, 440); // and then the outer
    NPC_INTERACT(Person(94));
    EXPECT_EQ(Texts({"Outer.", "Inner.", "Back outside."}),
              (std::vector<std::string>{"Outer.", "Inner.", "Back outside."}));
    EXPECT_EQ(in.Frame(), 5);
}

class Cue : public Talk {
protected:
    Cue() {
        Embed(72, {B(0, 0, 2, "", "Hush."), B(1, 1, 2, "", "Hush again."),
                   B(2, 2, 3, "Go on", "The horns again.", "drama"), B(3, 3, 3, "Stop", "")});
        Sound("sound/atmos.wav", 0.25f);
        Sys->Atmosphere_Channel = audio::PlaySound(audio::LoadSound("sound/atmos.wav", true));
    }
    // Per frame: whether the atmosphere sounded and whether the cue flag was set.
    struct Seen {
        std::vector<bool> atmosphere;
        std::vector<int> flag;
    };
    Seen Run() {
        qvtest::ScheduledInput in;
        in.SetPatience(30);
        in.Click(1, 10, BAND_1); // "Go on", whose script asks for the cue
        in.Click(4, 10, BAND_1); // "Stop"
        Seen seen;
        in.OnFrame([&](int) {
            seen.atmosphere.push_back(audio::ChannelPlaying(Sys->Atmosphere_Channel));
            seen.flag.push_back(Sys->Drama_Cue);
        });
        NPC_INTERACT(Person(72));
        return seen;
    }
};

TEST_F(Cue, ACueStillPlayingKeepsTheAtmosphereSilentUntilTheConversationEnds) {
    Sound("sound/dramatic_cue.wav", 0.5f);
    const Seen seen = Run();
    EXPECT_EQ(seen.atmosphere, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(seen.flag, (std::vector<int>{0, 0, 0, 0, 0})) << "each cue's flag is cleared in its first frame";
    EXPECT_TRUE(audio::ChannelPlaying(Sys->Atmosphere_Channel)) << "brought back when the conversation ends";
}

TEST_F(Cue, ACueThatCannotPlayGivesTheSoundBackAtOnce) {
    const Seen seen = Run();
    EXPECT_EQ(seen.atmosphere, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(audio::ChannelPlaying(Sys->Atmosphere_Channel));
}

TEST_F(Cue, TheMendLeavesAnAtmosphereAloneThatTheCueDidNotPause) {
    Sound("sound/dramatic_cue.wav", 0.5f);
    audio::PauseChannel(Sys->Atmosphere_Channel); // paused by something else before
    Run();
    EXPECT_FALSE(audio::ChannelPlaying(Sys->Atmosphere_Channel));
}

} // namespace

namespace {

// The drawn screen at the places of the layout, with the real renderer and pictures.
TEST_F(Talk, TheScreenAsDrawn) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the pictures are not built";
    Embed(96, {B(0, 0, 2, "", "Good day to you, $."), B(1, 1, 2, "", "Hello."), B(2, 2, 3, "Who are you?", ""),
               B(3, 2, 3, "Farewell.", ""), B(4, 2, 3, "Third.", "")});
    Player->Portrait = 3;
    const auto speaker = Person(96);
    speaker->Portrait = 5;
    gfx::SetRasterEnabled(true);
    qvtest::ScheduledInput in;
    in.SetPatience(40);
    in.At(0).Move(560, 345); // over response 2
    plat::PixmapPtr shot;
    in.OnFrame([&](int f) {
        if (f == 30) shot = qvtest::GrabFrame();
    });
    in.Click(31, 10, BAND_1);
    NPC_INTERACT(speaker);
    gfx::SetRasterEnabled(false);
    ASSERT_TRUE(shot);
    plat::fs::CreateDir(QV_BINARY_DIR "/golden");
    plat::SavePixmapPNG(*shot, QV_BINARY_DIR "/golden/conversation_screen.png", 6);
    const auto rgb = [](std::uint32_t argb) { return argb & 0xFFFFFFu; };
    const auto pixel = [&](int x, int y) { return rgb(plat::ReadPixel(*shot, x, y)); };
    // The faces at rest, drawn untinted: cell 5 of the people's faces and the player's 3.png.
    const auto faces = plat::LoadPixmap(qvtest::ART_DIR + "NPC_Ports.png");
    const auto own = plat::LoadPixmap(qvtest::ART_DIR + "3.png");
    const auto frame = plat::LoadPixmap(qvtest::ART_DIR + "Port_Frame.png");
    ASSERT_TRUE(faces && own && frame);
    EXPECT_EQ(pixel(152 + 30, 84 + 31), rgb(plat::ReadPixel(*faces, 5 * 60 + 30, 31)));
    EXPECT_EQ(pixel(152 + 30, 324 + 30), rgb(plat::ReadPixel(*own, 30, 30)));
    EXPECT_EQ(pixel(143 + 2, 75 + 2), rgb(plat::ReadPixel(*frame, 2, 2)));
    EXPECT_EQ(pixel(143 + 2, 315 + 40), rgb(plat::ReadPixel(*frame, 2, 40)));
    // The separator at B1 300; the hovered band 330 to 360 lit to white over the paper.
    EXPECT_EQ(pixel(400, 300), 0x050505u);
    EXPECT_EQ(pixel(560, 333), 0xFFFFFFu);
    EXPECT_EQ(pixel(560, 358), 0xFFFFFFu);
    EXPECT_NE(pixel(560, 328), 0xFFFFFFu);
    EXPECT_NE(pixel(560, 362), 0xFFFFFFu);
    // The statement's dark ink on the first line, from x 230.
    int darkest = 255 * 3;
    for (int y = 75; y < 90; ++y)
        for (int x = 230; x < 300; ++x) {
            const std::uint32_t p = pixel(x, y);
            darkest = std::min<int>(darkest, static_cast<int>((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)));
        }
    EXPECT_LT(darkest, 150);
}

// The END button as drawn on a last step: its dark label stands out on the button's face,
// the darkest ink of the label against the face left of it, inside the trim, by 4.5 to 1.
TEST_F(Talk, TheEndLabelReadsOnItsButton) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the pictures are not built";
    Embed(97, {B(0, 0, 2, "", "Go well."), B(1, 1, 2, "", "Go well.")});
    gfx::SetRasterEnabled(true);
    qvtest::ScheduledInput in;
    in.SetPatience(20);
    plat::PixmapPtr shot;
    in.OnFrame([&](int f) {
        if (f == 2) shot = qvtest::GrabFrame();
    });
    in.Click(3, 400, 435);
    NPC_INTERACT(Person(97));
    gfx::SetRasterEnabled(false);
    ASSERT_TRUE(shot);
    plat::fs::CreateDir(QV_BINARY_DIR "/golden");
    plat::SavePixmapPNG(*shot, QV_BINARY_DIR "/golden/conversation_end.png", 6);
    EXPECT_EQ(Texts({"Go well.", "END"}), (std::vector<std::string>{"Go well.", "END"}));
    // The label from y 427, about 385 to 413 across; the face of the button (341 to 458,
    // 420 to 449) inside its trim at 350 to 370.
    std::uint32_t ink = 0xFFFFFFFFu;
    for (int y = 427; y < 442; ++y)
        for (int x = 380; x < 420; ++x) {
            const std::uint32_t p = plat::ReadPixel(*shot, x, y);
            if (qvtest::Luminance(p) < qvtest::Luminance(ink)) ink = p;
        }
    EXPECT_LT(qvtest::Luminance(ink), 0.01) << "the label is drawn";
    for (int y = 427; y < 442; y += 7)
        for (int x = 350; x < 372; x += 7)
            EXPECT_GE(qvtest::Contrast(plat::ReadPixel(*shot, x, y), ink), 4.5) << "the face at " << x << ", " << y;
}

} // namespace
