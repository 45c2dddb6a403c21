/*
 * Turns the bytes of a dialogue tree into branch records and back. Reading goes record by record
 * until the stream ends. LoadBranch and Save_Branch must keep to the same field order, since the
 * bytes carry no field names or record lengths.
 */
#include "dialogue/tree/branch.h"

#include <memory>

namespace qv {

namespace {

// A counted text whose length the bytes left cannot hold is damage, found before the text
// is made.
std::string Counted_Text(plat::LEStream& stream) {
    const std::int32_t n = stream.ReadInt();
    const std::int64_t left = stream.Size() - stream.Pos();
    // The sign is tested before the cast to size_t, where -1 would become a huge length.
    if (n < 0 || n > left) throw plat::StreamReadError("counted text longer than the tree");
    return stream.ReadString(static_cast<std::size_t>(n));
}

} // namespace

int TBranch::LoadBranch(plat::LEStream& stream) {
    BRANCH_ID = stream.ReadInt();
    NODE_ID = stream.ReadInt();
    Response = Counted_Text(stream);
    Statement = Counted_Text(stream);
    QuestNum_Req = stream.ReadInt();
    QuestLev_Req = stream.ReadInt();
    QuestNum_Deny = stream.ReadInt();
    QuestLev_Deny = stream.ReadInt();
    stream.ReadInt(); // two reserved integers
    stream.ReadInt();
    Child_Node = stream.ReadInt();
    Item_Req = stream.ReadLine();
    Script = stream.ReadLine();
    stream.ReadLine(); // two reserved lines
    stream.ReadLine();
    return 0;
}

std::optional<std::vector<TBranch>> Read_Tree(plat::LEStream& stream) {
    std::vector<TBranch> list;
    // Records read before a failure are dropped with the list. Each pass needs at least eleven
    // integers, so the loop either advances or throws.
    try {
        // At least one record is read: an empty tree fails inside it.
        do {
            TBranch b;
            b.LoadBranch(stream);
            list.push_back(std::move(b));
        } while (!stream.Eof());
    } catch (const plat::StreamReadError&) {
        return std::nullopt;
    }
    return list;
}

std::optional<std::vector<TBranch>> Read_Tree(const plat::Bytes& bytes) {
    // The stream gets its own copy of the bytes.
    plat::LEStream in(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(bytes)));
    return Read_Tree(in);
}

std::string Tree_Url(int id) {
    return "incbin::incbin/" + std::to_string(id) + ".tre";
}

// Response and Statement may hold line breaks because they are counted. Item_Req and Script are
// written as lines, so a break inside one would shift what LoadBranch reads next.
void Save_Branch(const TBranch& b, plat::LEStream& out) {
    out.WriteInt(b.BRANCH_ID);
    out.WriteInt(b.NODE_ID);
    out.WriteInt(static_cast<std::int32_t>(b.Response.size()));
    out.WriteString(b.Response);
    out.WriteInt(static_cast<std::int32_t>(b.Statement.size()));
    out.WriteString(b.Statement);
    out.WriteInt(b.QuestNum_Req);
    out.WriteInt(b.QuestLev_Req);
    out.WriteInt(b.QuestNum_Deny);
    out.WriteInt(b.QuestLev_Deny);
    out.WriteInt(0);
    out.WriteInt(0);
    out.WriteInt(b.Child_Node);
    out.WriteLine(b.Item_Req);
    out.WriteLine(b.Script);
    out.WriteLine("");
    out.WriteLine("");
}

} // namespace qv
