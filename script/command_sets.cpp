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
        Bind_Early_Commands(t);
        return t;
    }();
    return table;
}

} // namespace qv
