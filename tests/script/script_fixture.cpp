/*
 * Builds the world a script test runs in, gives tests short ways to fill it, and reads back what a
 * script did. The base constructor enters a temporary folder, registers the story and book texts,
 * then makes the system object and the player, and starts the effect log last. Tests place items
 * and tile records, run a script, and compare ordered copies of the log, sounds and effects. Most
 * of the state sits in globals of qv, so the destructor has to reset them before the next test.
 */
#include "tests/script/script_fixture.h"

#include "animation/effect_log.h"
#include "creatures/entity_support.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <cstdint>

namespace qvtest {

namespace {

std::string Repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// RegisterIncbin receives a bare pointer and a size, so the bytes are kept until the program ends.
// Each string has its own heap object because a short string may hold its characters inside
// itself, and they would move when the vector grows.
void Register(const std::string& name, const std::string& bytes) {
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.push_back(std::make_unique<std::string>(bytes));
    plat::RegisterIncbin(name, reinterpret_cast<const std::uint8_t*>(kept.back()->data()), kept.back()->size());
}

} // namespace

std::string Story_600() {
    // "Hero" and 596 more: 74 words of "abcdefg " and "abcd".
    return "Hero" + Repeat(" abcdefg", 74) + " abc";
}

std::string Wide_Word() {
    return std::string(80, 'W');
}

void Use_Test_Texts() {
    // The static initialiser runs the lambda on the first call only, so later fixtures do not
    // register the same names again.
    static const bool done = [] {
        // substr(4) cuts off "Hero" and "$" takes its place: 1 + 596 characters are stored, and 4
        // + 596 = 600 are shown. Block 6 adds an "x" to go one past that.
        const std::string story = "1\r\nThe wind howls, $.\r\n"
                                  "3\r\nfirst\r\n"
                                  "2\r\nunused\r\n"
                                  "3  \r\nsecond\r\n"
                                  "4\r\nTold.|narrative 4 ; quest 7 1|\r\n"
                                  "5\r\n$" +
                                  Story_600().substr(4) +
                                  "\r\n"
                                  "6\r\n$" +
                                  Story_600().substr(4) +
                                  "x\r\n"
                                  "7\r\nOne*two\r\n"
                                  "8\r\n" +
                                  Repeat("long ", 130) + "|quest 11 1|";
        // Each "*x" adds two lines to a page and the wide word takes two: block 1 has 1 + 10 * 2 =
        // 21 lines, block 2 has 2 + 20 = 22, and block 6 has 2 + 29 * 2 = 60.
        const std::string books = "1\r\nx" + Repeat("*x", 10) +
                                  "\r\n"
                                  "2\r\n" +
                                  Wide_Word() + Repeat("*x", 10) +
                                  "\r\n"
                                  "3\r\nTwo |quest 8 1 ; |scripts|quest 9 1|\r\n"
                                  "4\r\nA note|message ($)|\r\n"
                                  "5\r\nOpen|quest 10 1\r\n"
                                  "6\r\n" +
                                  Wide_Word() + Repeat("*x", 29) + "\r\n";
        Register("incbin/narrative.txt", story);
        Register("incbin/books.txt", books);
        return true;
    }();
    (void)done;
}

ScriptTest::ScriptTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::fs::CreateDir(dir_ / "sound");
    plat::fs::ChangeDir(dir_.Path());
    Use_Test_Texts();
    qv::Sys = std::make_shared<qv::TSystem>();
    hero_ = std::make_shared<qv::TEntity>();
    hero_->Name = "Hero";
    hero_->Axiom = "Agnostic";
    // X, Y and Tile hold the same position in two forms and have to agree, so all three come from
    // HERO_TILE.
    hero_->X = qv::TileColumn(HERO_TILE);
    hero_->Y = qv::TileRow(HERO_TILE);
    hero_->Tile = HERO_TILE;
    hero_->Action = qv::ACTION_READY;
    hero_->MAX_HP = hero_->Current_HP = 40;
    hero_->MAX_MP = hero_->Current_MP = 20;
    hero_->UpdateZones();
    qv::Player = hero_;
    qv::Start_Effect_Log();
}

// The working folder is restored in the body because dir_ is destroyed after it, and the temporary
// folder should no longer be the current one by then.
ScriptTest::~ScriptTest() {
    qv::Stop_Effect_Log();
    ResetEverything();
    plat::fs::ChangeDir(old_dir_);
}

void ScriptTest::Run(const std::string& script, int tile, int slot, int allowNarrative) {
    qv::Parse_Script(script, tile, slot, allowNarrative);
}

std::vector<std::pair<std::string, int>> ScriptTest::Log() {
    std::vector<std::pair<std::string, int>> out;
    // New lines go to the front of Message_List, so walking it backwards gives the oldest first.
    for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it)
        out.emplace_back((*it)->TextLine, (*it)->style);
    return out;
}

std::vector<std::string> ScriptTest::Texts() {
    std::vector<std::string> out;
    for (const auto& [text, style] : Log()) out.push_back(text);
    return out;
}

std::vector<std::string> ScriptTest::Sounds() {
    std::vector<std::string> out;
    for (const auto& s : qv::SoundCache) out.push_back(s.file);
    return out;
}

std::vector<std::string> ScriptTest::Effects() {
    std::vector<std::string> out;
    // The effects made: those started within the player's reach.
    for (const auto& call : qv::Effect_Log())
        if (call.Reached) out.push_back(call.Name);
    return out;
}

qv::TItemPtr ScriptTest::Put(int slot, const std::string& description, const std::string& script) {
    auto item = std::make_shared<qv::TItem>();
    item->Description = description;
    item->Script = script;
    qv::Player_Inventory[static_cast<std::size_t>(slot)] = item;
    return item;
}

std::shared_ptr<qv::TTInfo> ScriptTest::Object(int tile, int state, const std::string& script) {
    auto record = std::make_shared<qv::TTInfo>();
    record->Tile = tile;
    record->State = state;
    record->Script = script;
    // The list and the caller share the record, so a test sees what a script changes in it.
    // Nothing looks for an earlier record on the same tile; tests that reuse a tile clear the list
    // first.
    qv::Ext_Tile_List.push_back(record);
    return record;
}

ModalScriptTest::ModalScriptTest() {
    // Input is reset before and after each test, so a key left in the queue cannot answer a box in
    // another test.
    plat::input::ResetInput();
}

ModalScriptTest::~ModalScriptTest() {
    plat::input::ResetInput();
}

int ModalScriptTest::Frames() const {
    // Counts from the start of the test, since the constructor makes a new system object; a test
    // that wants the frames of one call takes a difference.
    return qv::Sys->TGTicks;
}

} // namespace qvtest
