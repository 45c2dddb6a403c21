// One branch record of a dialogue tree, and the reading of a whole tree. A tree is the
// person's branch records in file order with nothing around them; the game only reads it.
#pragma once

#include "platform/stream.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct TBranch {
    int BRANCH_ID = 0;
    int NODE_ID = 0;
    int Child_Node = 0; // 0 or more: the node offered next; -k: go on as if branch k were picked
    std::string Response;
    std::string Statement;
    int QuestNum_Req = 0;
    int QuestLev_Req = 0;
    int QuestNum_Deny = 0;
    int QuestLev_Deny = 0;
    std::string Item_Req;
    std::string Script;

    virtual ~TBranch() = default;
    // Fills the record from the stream. A record cut inside an integer or a counted text
    // throws plat::StreamReadError; a counted length longer than what is left is refused
    // before anything is allocated. Cut lines at the very end read as empty. Returns 0.
    virtual int LoadBranch(plat::LEStream& stream);
};

// The records of a tree's bytes in file order. Nothing when the bytes hold no record or end
// inside one: a damaged tree is refused whole.
std::optional<std::vector<TBranch>> Read_Tree(plat::LEStream& stream);
std::optional<std::vector<TBranch>> Read_Tree(const plat::Bytes& bytes);

// The embedded name of person ID's tree, "incbin::incbin/" + ID + ".tre".
std::string Tree_Url(int id);

// The record's bytes as the game reads them (the compiler's writer and the tests' fixtures).
void Save_Branch(const TBranch& branch, plat::LEStream& stream);

} // namespace qv
