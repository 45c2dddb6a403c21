// Every file of script commands, bound into the one table. A later file of commands adds
// its binder here.
#include "script/script_registry.h"

namespace qv {

const ScriptCommandTable& Script_Commands() {
    static const ScriptCommandTable table = [] {
        ScriptCommandTable t;
        Bind_Condition_Commands(t);
        Bind_Story_Commands(t);
        Bind_Church_Commands(t);
        Bind_Mechanism_Commands(t);
        Bind_Key_Commands(t);
        Bind_Service_Commands(t);
        Bind_Pack_Commands(t);
        Bind_Screen_Commands(t);
        Bind_Player_Commands(t);
        Bind_Talk_Commands(t);
        Bind_Pile_Commands(t);
        Bind_Inventory_Commands(t);
        Bind_Quest_Commands(t);
        Bind_Health_Commands(t);
        Bind_Story_Text_Commands(t);
        Bind_Presentation_Commands(t);
        Bind_Creature_Commands(t);
        Bind_Map_Object_Commands(t);
        Bind_Travel_Commands(t);
        Bind_Learning_Commands(t);
        return t;
    }();
    return table;
}

} // namespace qv
