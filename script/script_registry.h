// The one table of the script language: every keyword with the number of argument tokens
// it takes (script_keywords.h, which the map compiler and the content check read too) and
// the handler that runs it. Each file of commands binds its own handlers from a binder
// listed in command_sets.cpp; a keyword whose command is not built yet has no handler.
#pragma once

#include "script/script_keywords.h"
#include "script/script_run.h"

#include <array>
#include <string_view>

namespace qv {

using ScriptHandler = ScriptStep (*)(ScriptRun&);

struct ScriptCommand {
    std::string_view keyword;
    int args = 0;
    ScriptHandler handler = nullptr;
};

class ScriptCommandTable {
public:
    ScriptCommandTable();
    // Binds the handler to the keyword; a keyword the language lacks, or one bound twice,
    // is a fault of the program and throws std::logic_error.
    void Bind(std::string_view keyword, ScriptHandler handler);
    // The command of exactly that keyword, or null.
    const ScriptCommand* Find(std::string_view keyword) const;
    const std::array<ScriptCommand, Script_Keywords.size()>& All() const { return commands_; }

private:
    std::array<ScriptCommand, Script_Keywords.size()> commands_{};
};

// The table with every built command bound, made on first use.
const ScriptCommandTable& Script_Commands();

// The binders of the command files, one per file (command_sets.cpp calls each once).
void Bind_Condition_Commands(ScriptCommandTable& table);
void Bind_Story_Commands(ScriptCommandTable& table);
void Bind_Church_Commands(ScriptCommandTable& table);
void Bind_Mechanism_Commands(ScriptCommandTable& table);
void Bind_Key_Commands(ScriptCommandTable& table);
void Bind_Service_Commands(ScriptCommandTable& table);
void Bind_Pack_Commands(ScriptCommandTable& table);
void Bind_Screen_Commands(ScriptCommandTable& table);
void Bind_Player_Commands(ScriptCommandTable& table);
void Bind_Talk_Commands(ScriptCommandTable& table);
void Bind_Pile_Commands(ScriptCommandTable& table);
void Bind_Inventory_Commands(ScriptCommandTable& table);
void Bind_Quest_Commands(ScriptCommandTable& table);
void Bind_Health_Commands(ScriptCommandTable& table);
void Bind_Story_Text_Commands(ScriptCommandTable& table);
void Bind_Presentation_Commands(ScriptCommandTable& table);
void Bind_Creature_Commands(ScriptCommandTable& table);
void Bind_Map_Object_Commands(ScriptCommandTable& table);
void Bind_Travel_Commands(ScriptCommandTable& table);
void Bind_Learning_Commands(ScriptCommandTable& table);

} // namespace qv
