/*
 * Parses an XML file and turns pugixml's byte offsets into line numbers. Load records where each
 * line starts before it parses, so that even a parse error can be given its line.
 */
#include "tools/mapc/xml_file.h"

#include <algorithm>

namespace qv::mapc {

bool XmlFile::Load(const std::string& path, tools::Errors& errors) {
    path_ = path;
    if (!tools::ReadTextFile(path, text_)) {
        errors.Add(path + ": cannot be read");
        return false;
    }
    starts_.assign(1, 0);
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n') starts_.push_back(i + 1);
    const pugi::xml_parse_result result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default);
    if (!result) {
        errors.Add(tools::LineMessage(path, LineAt(result.offset), std::string("not XML: ") + result.description()));
        return false;
    }
    return true;
}

int XmlFile::LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - starts_.begin());
}

std::string XmlFile::Message(const pugi::xml_node& node, const std::string& reason) const {
    return tools::LineMessage(path_, LineOf(node), reason);
}

} // namespace qv::mapc
