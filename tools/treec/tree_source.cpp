/*
 * Reads the blocks of a dialogue source and turns them into the records of the tree file.
 * Read_Tree_Source walks the records once, and the last element of its list is the open block that
 * text lines go into. Statement lines are gathered apart and joined when the next block opens or
 * the source ends. Faults go to the shared error list and reading continues, so the result is fit
 * for Tree_Bytes only while that list is empty.
 */
#include "tools/treec/tree_source.h"

#include "tools/common/keys.h"
#include "tools/common/values.h"

#include <memory>

namespace qv::treec {

namespace {

// The raw lines of the text, by line number from 1, without their CR LF or LF.
std::vector<std::string> Raw_Lines(const std::string& text) {
    // The empty first element makes a line number its own index, as the reader counts lines from
    // 1.
    std::vector<std::string> lines{""};
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return lines;
}

// The line after its first word and the blanks that follow it; trailing blanks dropped.
std::string Rest_Of_Line(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i < line.size()) ++i; // the one blank that parts the word from its text
    // A bare "say" leaves i at the end and gives an empty text. Two blanks after the word leave
    // one at the head of the text.
    std::string rest = line.substr(std::min(i, line.size()));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    return rest;
}

const tools::KeySet& Branch_Keys() {
    static const tools::KeySet set = [] {
        tools::KeySet s("branch");
        s.Allow({"node", "next", "link", "quest", "level", "deny", "deny_level"}).Require("node");
        return s;
    }();
    return set;
}

} // namespace

// 60, 78 and 84 are left out, so Run refuses them even when the creature sheet lists them.
bool Tree_Person(int id) {
    return (id >= 51 && id <= 59) || (id >= 61 && id <= 77) || (id >= 79 && id <= 83) || (id >= 85 && id <= 96);
}

std::vector<SourceBranch> Read_Tree_Source(const std::string& text, const std::string& file, tools::Errors& errors) {
    const std::vector<std::string> raw = Raw_Lines(text);
    std::vector<SourceBranch> out;
    std::vector<std::string> said;
    std::set<std::string> given; // the text lines of the open block
    auto close = [&] {
        if (out.empty()) return;
        std::string statement;
        // The lines "Hello.", "" and "Bye." become "Hello.\n\nBye."; testing i, not the text so
        // far, keeps the line feed after an empty first line.
        for (std::size_t i = 0; i < said.size(); ++i) statement += (i ? "\n" : "") + said[i];
        out.back().branch.Statement = statement;
        said.clear();
        given.clear();
    };
    for (const tools::Record& r : tools::ReadRecords(text, file)) {
        const std::string& kind = r.words[0];
        // The words serve only to tell the kind: a text keeps its inner spacing and its '#', so it
        // is cut from the raw line.
        const std::string& line = raw[static_cast<std::size_t>(r.line)];
        if (kind == "branch") {
            close();
            SourceBranch b;
            b.line = r.line;
            int id = 0;
            if (r.words.size() < 2 || !tools::ParseInt(r.words[1], id)) {
                r.Error(errors, "branch: a branch number must follow");
                continue;
            }
            b.branch.BRANCH_ID = id;
            const tools::Keys keys = tools::Keys::Read(r, 2, Branch_Keys(), errors);
            b.branch.NODE_ID = keys.Int("node", 0, errors);
            if (keys.Has("next") == keys.Has("link")) r.Error(errors, "branch: give next= or link=, one of them");
            b.branch.Child_Node = keys.Int("next", 0, errors);
            if (keys.Has("link")) {
                b.linked = true;
                b.link = keys.Int("link", 0, errors);
                // A link shares the field of next= with its sign turned, so link=7 is stored as
                // -7; 0 has no negative and could not be told from next=0.
                if (b.link <= 0)
                    r.Error(errors, "branch: link= names a branch above 0");
                else
                    b.branch.Child_Node = -b.link;
            }
            b.branch.QuestNum_Req = keys.Int("quest", 0, errors);
            b.branch.QuestLev_Req = keys.Int("level", 0, errors);
            b.branch.QuestNum_Deny = keys.Int("deny", 0, errors);
            b.branch.QuestLev_Deny = keys.Int("deny_level", 0, errors);
            out.push_back(std::move(b));
            continue;
        }
        if (kind != "response" && kind != "say" && kind != "item" && kind != "script") {
            r.Error(errors, "unknown line \"" + kind + "\"");
            continue;
        }
        if (out.empty()) {
            r.Error(errors, kind + ": no branch is open");
            continue;
        }
        const std::string rest = Rest_Of_Line(line);
        // Raw_Lines took off the one before the line feed, so one found here belongs to the text.
        if (line.find('\r') != std::string::npos) r.Error(errors, kind + ": holds a carriage return");
        if (kind == "say") {
            said.push_back(rest);
            continue;
        }
        if (!given.insert(kind).second) {
            r.Error(errors, kind + ": given twice");
            continue;
        }
        TBranch& b = out.back().branch;
        if (kind == "response") b.Response = rest;
        if (kind == "item") b.Item_Req = rest;
        if (kind == "script") b.Script = rest;
    }
    close();
    return out;
}

plat::Bytes Tree_Bytes(const std::vector<SourceBranch>& tree) {
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    for (const SourceBranch& b : tree) Save_Branch(b.branch, out);
    return buf->Data();
}

} // namespace qv::treec
