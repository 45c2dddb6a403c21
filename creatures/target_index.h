// The creatures of the current map by place, for the creatures' choice of target while the
// creatures' stage runs: a creature then looks at its nearest neighbours first instead of
// at the whole list. Nobody changes tiles during the stage (a step moves a creature only
// when the animation plays it), so the index made at its first use holds for the stage; a
// list that changes (a death, a spawn) is indexed again. Outside the stage the choice walks
// the whole list.
#pragma once

namespace qv {

class TTarget_Index_Scope {
public:
    TTarget_Index_Scope();
    ~TTarget_Index_Scope();
    TTarget_Index_Scope(const TTarget_Index_Scope&) = delete;
    TTarget_Index_Scope& operator=(const TTarget_Index_Scope&) = delete;
};

} // namespace qv
