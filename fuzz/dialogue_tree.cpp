// Feeds arbitrary bytes to the dialogue tree reader. A damaged tree must be refused whole,
// never crash, hang or allocate what its lengths claim; a tree that reads must write back
// as records that read the same.
#include "dialogue/tree/branch.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plat::Bytes bytes(data, data + size);
    const auto tree = qv::Read_Tree(bytes);
    if (!tree) return 0;
    if (tree->empty()) std::abort();
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    for (const qv::TBranch& b : *tree) qv::Save_Branch(b, out);
    const auto back = qv::Read_Tree(buf->Data());
    if (!back || back->size() != tree->size()) std::abort();
    for (std::size_t i = 0; i < tree->size(); ++i) {
        const qv::TBranch &a = (*tree)[i], &b = (*back)[i];
        if (a.BRANCH_ID != b.BRANCH_ID || a.NODE_ID != b.NODE_ID || a.Child_Node != b.Child_Node ||
            a.Response != b.Response || a.Statement != b.Statement || a.Item_Req != b.Item_Req ||
            a.Script != b.Script || a.QuestNum_Req != b.QuestNum_Req || a.QuestLev_Deny != b.QuestLev_Deny)
            std::abort();
    }
    return 0;
}
