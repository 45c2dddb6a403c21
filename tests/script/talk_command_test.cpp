// A conversation opened by a script with the first person of an identifier, and the
// refusals that keep it from opening.
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// Both tests read the whole message log, so a line too many fails them just as a missing one does.
class TriggerTalk : public qvtest::ScriptTest {
protected:
    // Appends to Entity_List, so the order of the calls is the order in which people with the same
    // identifier are met. The returned pointer lets a test alter the person after it is listed.
    static TEntityPtr Person(int id, int action = ACTION_READY) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = "Mira";
        e->Action = action;
        e->Tile = TileAt(3, 190); // far across the map
        Entity_List.push_back(e);
        return e;
    }
};

TEST_F(TriggerTalk, TheFirstOfTheIdentifierAnswersOrRefuses) {
    // Made before the loop and held by this pointer, so it outlives the clearing of Entity_List in
    // each round.
    const auto target = Person(1);
    const struct {
        int action;
        bool busy;
        int charmed;
        const char* line;
        int style;
    } rows[] = {
        {ACTION_STUNNED, false, 0, "This person is unconcious...probably because of something you did.", MSG_WARN},
        {ACTION_NONE, false, 0, "This person has died and cannot talk.", MSG_WARN},
        {ACTION_READY, true, 0, "This person is too busy to talk to you.", MSG_WARN},
        {ACTION_READY, false, 3, "This target is currently charmed.", MSG_INFO},
        {ACTION_DYING, false, 0, "This person just ignores you. Perhaps they are too busy to chat.", MSG_EVENT},
    };
    for (const auto& r : rows) {
        Entity_List.clear();
        Message_List.clear();
        const auto first = Person(53, r.action);
        if (r.busy) first->Attk_Entity = target;
        first->Effect[EFF_CHARMED] = r.charmed;
        // This second person is ready, idle and uncharmed. If the command went on to it after the
        // first one refused, another line would appear and the comparison would fail.
        Person(53); // never tried
        // The time line after the refusal shows that the rest of the script still runs.
        Run("trigger_talk 53 ; time");
        EXPECT_EQ(Log(), (Lines{{r.line, r.style}, {"The current time is 8:00am", MSG_STORY}})) << r.line;
    }
    Entity_List.clear();
    Message_List.clear();
    Person(84);
    // Only 84 is listed now. The single logged line shows that an identifier nobody has, and a
    // call without an argument, both pass in silence.
    Run("trigger_talk 84 ; trigger_talk 53 ; trigger_talk");
    EXPECT_EQ(Log(), (Lines{{"This Acolyte is deep in thought and completely ignores you.", MSG_STORY}}));
    Message_List.clear();
    Person(60);
    Run("trigger_talk 60");
    const auto log = Log();
    // Stops the test here if the log is empty, since log[0] is read next. Any one of three
    // greetings will do.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].first == "Mira: Pay your taxes, citizen!" || log[0].first == "Mira: Greetings." ||
                log[0].first == "Mira: Don't cause any trouble.")
        << log[0].first;
}

} // namespace
